/*
 * Takes a ws or wss address apart into scheme, host, port and target, and rejects it at the first
 * part that breaks the rules. Parse settles the scheme first, since ParseAuthority needs Secure to
 * choose the default port, then cuts the rest at the first slash or question mark.
 */
#include "framework/rpc/WsUrl.h"

#include <algorithm>
#include <cctype>

namespace OriPlugin::RPC {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

bool IsTargetChar(char c) {
  // Printable ASCII without blanks, quotes, angle brackets or a fragment.
  return c > 32 && c < 127 && c != '"' && c != '<' && c != '>' && c != '#' && c != '\\';
}

bool ValidPort(std::string_view port) {
  // At most five digits keeps stoi within int: the largest value, 99999, is parsed and then fails
  // the range check.
  if (port.empty() || port.size() > 5) return false;
  if (!std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  int value = std::stoi(std::string(port));
  return value > 0 && value <= 65535;
}

// Splits "host", "host:port", "[v6]" or "[v6]:port".
bool ParseAuthority(std::string_view authority, WsUrl& url) {
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    url.Host = std::string(authority.substr(1, close - 1));
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      port = rest.substr(1);
      if (!ValidPort(port)) return false;
    }
    bool v6 = !url.Host.empty() && std::all_of(url.Host.begin(), url.Host.end(), [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    });
    if (!v6) return false;
  } else {
    size_t colon = authority.find(':');
    url.Host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
      port = authority.substr(colon + 1);
      // A colon with nothing after it fails here, so an empty port further down means that the
      // address named none.
      if (!ValidPort(port)) return false;
    }
    if (url.Host.empty() || !std::all_of(url.Host.begin(), url.Host.end(), IsHostChar)) return false;
  }
  url.Port = port.empty() ? (url.Secure ? "443" : "80") : std::string(port);
  return true;
}

}  // namespace

std::optional<WsUrl> WsUrl::Parse(std::string_view text) {
  WsUrl url;
  if (StartsWithNoCase(text, "ws://")) {
    text.remove_prefix(5);
  } else if (StartsWithNoCase(text, "wss://")) {
    url.Secure = true;
    text.remove_prefix(6);
  } else {
    return std::nullopt;
  }
  // npos is the largest size_t, so min yields whichever mark comes first, or npos when there is
  // neither.
  size_t slash = std::min(text.find('/'), text.find('?'));
  if (!ParseAuthority(text.substr(0, slash), url)) return std::nullopt;
  std::string_view target = slash == std::string_view::npos ? std::string_view{} : text.substr(slash);
  if (!std::all_of(target.begin(), target.end(), IsTargetChar)) return std::nullopt;
  url.Target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
  return url;
}

}  // namespace OriPlugin::RPC
