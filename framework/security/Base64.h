#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace OriPlugin::Security {

class Base64 {
 public:
  static std::string Encode(ByteView data);
  // White space inside the text is ignored; anything else outside the
  // alphabet, a misplaced "=" or a length that is not a multiple of four
  // throws DecryptError.
  static Bytes Decode(std::string_view text);
};

}  // namespace OriPlugin::Security
