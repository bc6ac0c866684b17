#pragma once
// Small helpers shared by the cipher tests.
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace OriPlugin::Security::TestSupport {

inline Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

inline std::string ToHex(ByteView bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
  }
  return out;
}

inline std::string HexText(std::string_view hex) { return AsText(FromHex(hex)); }

}  // namespace OriPlugin::Security::TestSupport
