/*
 * Turns parameters, values and whole lines into text fit for the log. Param and Value mask by
 * structure, on a parsed tree; Received does the same when the frame parses and otherwise falls
 * back to a plain word search in the raw text. Info and Error pass their text through Line, which
 * bounds and escapes it but masks nothing, so callers must build lines from already masked parts.
 */
#include "framework/rpc/FrameLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "framework/json/JObject.h"

namespace OriPlugin::RPC {

using Data::Json::JToken;

namespace {

// Matched as substrings of lower-cased text, so new entries must be lower case; "auth" also hides
// a member named "author".
constexpr std::array<std::string_view, 6> kSecretWords = {"token", "pass", "pwd", "secret", "auth", "session"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Where a cut at most `limit` bytes in keeps every UTF-8 sequence whole.
size_t CutAt(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  // text[at] is the first byte left out; while it is a continuation byte the cut moves back. For
  // 61 E2 82 AC and limit 2 it moves to 1, dropping the whole three-byte character.
  size_t at = limit;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

std::string Cut(std::string_view text, size_t limit) {
  size_t cut = CutAt(text, limit);
  return cut < text.size() ? std::string(text.substr(0, cut)) + "…" : std::string(text);
}

}  // namespace

std::string FrameLog::Param(std::string_view action, const JToken& param) {
  if (param && (action == "User.Login" || action == "User.Reconnect" || action == "User.Merge")) return std::string(kMask);
  return Value(param);
}

std::string FrameLog::Value(const JToken& value) {
  if (!value) return {};
  if (!value.IsObject() && !value.IsArray()) return value.ToString();
  // Masking writes into the tree, so it works on a copy and the call's own parameters stay as they
  // are.
  JToken copy = value.Copy();
  MaskSecrets(copy);
  return copy.ToString();
}

std::string FrameLog::Received(std::string_view text) {
  JToken parsed = JToken::OptParse(text, JToken());
  std::string head = "(" + std::to_string(text.size()) + " bytes) ";
  return head + (parsed ? Cut(Value(parsed), kPrefixLimit) : Masked(text, kPrefixLimit));
}

std::string FrameLog::Masked(std::string_view text, size_t limit) {
  size_t secret = FirstSecretName(text);
  // With no secret word the position is npos, which is above the limit as well, so this one test
  // covers both cases.
  if (secret > limit) return Cut(text, limit);
  return std::string(text.substr(0, CutAt(text, secret))) + std::string(kMask);
}

std::string FrameLog::Line(std::string_view line) {
  std::string clean = Engine::Utf8::Sanitize(line.substr(0, CutAt(line, kLineLimit)));
  std::string out;
  out.reserve(clean.size());
  for (char c : clean) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      // Room for the four characters of an escape such as \x0A and the closing zero. Escaping
      // comes after the cut, so the result can be longer than kLineLimit.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  if (line.size() > kLineLimit) out += "… (" + std::to_string(line.size()) + " bytes)";
  return out;
}

void FrameLog::Info(std::string_view line) { Engine::Log::Info(Line(line)); }

void FrameLog::Error(std::string_view line) { Engine::Log::Error(Line(line)); }

bool FrameLog::IsSecretName(std::string_view name) { return FirstSecretName(name) != std::string_view::npos; }

// The position of the first secret-like word in text, npos when there is none.
size_t FrameLog::FirstSecretName(std::string_view text) {
  std::string lower = Lower(text);
  size_t first = std::string_view::npos;
  for (std::string_view word : kSecretWords) first = std::min(first, lower.find(word));
  return first;
}

void FrameLog::MaskSecrets(JToken& node) {
  if (node.IsObject()) {
    for (const std::string& key : node.AsObject().Keys()) {
      JToken member = node[key];
      if (IsSecretName(key)) {
        // The whole value is replaced, even an object or array, so nothing beneath a secret name
        // is visited.
        node.Set(key, std::string(kMask));
      } else {
        MaskSecrets(member);
      }
    }
  } else if (node.IsArray()) {
    for (int32_t i = 0; i < node.Count(); ++i) {
      JToken item = node[i];
      MaskSecrets(item);
    }
  }
}

}  // namespace OriPlugin::RPC
