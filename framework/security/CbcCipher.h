#pragma once
// The CBC block ciphers under AESUtil and DESUtil, on raw key and IV bytes.
// Both come from OpenSSL; nothing of the algorithms is written here.
#include "framework/security/Bytes.h"

namespace OriPlugin::Security {

enum class CipherDirection { Encrypt, Decrypt };

class CbcCipher {
 public:
  // AES-128, -192 or -256 by key length, 16-byte IV, no padding: the data
  // must be whole 16-byte blocks (DecryptError when deciphering otherwise).
  static Bytes Aes(CipherDirection direction, ByteView data, ByteView key, ByteView iv);
  // Single DES with 8-byte key and IV and PKCS #7 padding; weak and
  // semi-weak keys are refused.
  static Bytes Des(CipherDirection direction, ByteView data, ByteView key, ByteView iv);
};

}  // namespace OriPlugin::Security
