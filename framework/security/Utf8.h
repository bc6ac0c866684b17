#pragma once
// UTF-8 text repair for deciphered bytes and the ASCII form of DES keys.
#include <string>
#include <string_view>

namespace OriPlugin::Security {

class Utf8 {
 public:
  // Each maximal ill-formed part becomes U+FFFD (the project's one rule,
  // engine/Utf8.h).
  static std::string Sanitize(std::string_view bytes);
  // ASCII characters stay; every other character, and every invalid
  // sequence, becomes one "?".
  static std::string ToAscii(std::string_view text);
};

}  // namespace OriPlugin::Security
