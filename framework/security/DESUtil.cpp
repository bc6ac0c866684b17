#include "framework/security/DESUtil.h"

#include "framework/security/Base64.h"
#include "framework/security/CbcCipher.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/Utf8.h"

namespace OriPlugin::Security {

namespace {

Bytes Run(CipherDirection direction, ByteView data, std::string_view key, std::string_view iv) {
  const std::string asciiKey = Utf8::ToAscii(key);
  const std::string asciiIv = Utf8::ToAscii(iv);
  return CbcCipher::Des(direction, data, AsBytes(asciiKey), AsBytes(asciiIv));
}

}  // namespace

Bytes DESUtil::Encrypt(ByteView data, std::string_view key, std::string_view iv) {
  return Run(CipherDirection::Encrypt, data, key, iv);
}

Bytes DESUtil::Decrypt(ByteView data, std::string_view key, std::string_view iv) {
  return Run(CipherDirection::Decrypt, data, key, iv);
}

std::string DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return Base64::Encode(Run(CipherDirection::Encrypt, AsBytes(text), key, iv));
}

std::string DESUtil::Decrypt(std::string_view text, std::string_view key, std::string_view iv) {
  return Utf8::Sanitize(AsText(Run(CipherDirection::Decrypt, Base64::Decode(text), key, iv)));
}

std::string DESUtil::DefaultEncrypt(std::string_view text) {
  return Encrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DESUtil::DefaultDecrypt(std::string_view text) {
  return Decrypt(text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

Bytes DESUtil::DefaultEncrypt(ByteView data) { return Encrypt(data, DESKey::DefaultKey(), DESKey::DefaultIV()); }

Bytes DESUtil::DefaultDecrypt(ByteView data) { return Decrypt(data, DESKey::DefaultKey(), DESKey::DefaultIV()); }

}  // namespace OriPlugin::Security
