#pragma once
// DES-CBC with PKCS #7 padding. Key and IV are the ASCII bytes of the given
// texts (every other character becoming "?"), 8 bytes each; weak keys are
// refused. Errors throw SecurityError; cipher texts that cannot be
// deciphered throw DecryptError.
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace OriPlugin::Security {

class DESUtil {
 public:
  // Raw cipher bytes.
  static Bytes Encrypt(ByteView data, std::string_view key, std::string_view iv);
  // Raw plain bytes, padding checked and removed.
  static Bytes Decrypt(ByteView data, std::string_view key, std::string_view iv);
  // The Base64 cipher text of the text's UTF-8 bytes.
  static std::string Encrypt(std::string_view text, std::string_view key, std::string_view iv);
  // The UTF-8 text of the plain bytes of the Base64 cipher text.
  static std::string Decrypt(std::string_view text, std::string_view key, std::string_view iv);

  static std::string DefaultEncrypt(std::string_view text);
  static std::string DefaultDecrypt(std::string_view text);
  static Bytes DefaultEncrypt(ByteView data);
  static Bytes DefaultDecrypt(ByteView data);
};

}  // namespace OriPlugin::Security
