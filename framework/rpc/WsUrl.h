#pragma once
// A WebSocket address taken apart for the socket: "ws://" or "wss://" (any
// letter case), a host name, an IPv4 address or a bracketed IPv6 address, an
// optional port and a target path.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OriPlugin::RPC {

struct WsUrl {
  bool Secure = false;
  std::string Host;    // without brackets
  std::string Port;    // decimal, the scheme's default when the address names none
  std::string Target;  // path and query, "/" at least

  // None unless the text is a well-formed absolute ws or wss address.
  static std::optional<WsUrl> Parse(std::string_view text);
};

}  // namespace OriPlugin::RPC
