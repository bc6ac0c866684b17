#pragma once
// AES-CBC with zero padding and Base64 cipher texts. Key and IV are the
// UTF-8 bytes of the given texts: 16, 24 or 32 bytes of key (AES-128, -192,
// -256) and 16 bytes of IV. Errors throw SecurityError; cipher texts that
// cannot be deciphered throw DecryptError.
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace OriPlugin::Security {

class AESUtil {
 public:
  // The ASCII bytes of the Base64 cipher text.
  static Bytes Encrypt(ByteView data, std::string_view key, std::string_view iv);
  // The Base64 cipher text of the text's UTF-8 bytes.
  static std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
  // `data` holds Base64 text; the plain bytes with trailing zero bytes dropped.
  static Bytes Decrypt(ByteView data, std::string_view key, std::string_view iv);
  // As above, decoded as UTF-8 (an invalid sequence becomes U+FFFD).
  static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);

  static std::string DefaultEncrypt(std::string_view text);
  static std::string DefaultDecrypt(std::string_view text);
};

}  // namespace OriPlugin::Security
