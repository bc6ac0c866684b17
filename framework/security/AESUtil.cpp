/*
 * Turns bytes or text into Base64 AES-CBC cipher text and back. The public overloads only convert
 * types around two helpers, which pad, run CbcCipher and apply Base64 in one order for encryption
 * and in reverse for decryption.
 */
#include "framework/security/AESUtil.h"

#include "framework/security/Base64.h"
#include "framework/security/CbcCipher.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/Utf8.h"

namespace OriPlugin::Security {

namespace {

constexpr size_t kBlock = 16;

// Zero padding: nothing for whole blocks (and so nothing for empty data).
Bytes ZeroPadded(ByteView data) {
  Bytes padded(data.begin(), data.end());
  // Rounds up to whole blocks, which CbcCipher::Aes demands: 17 bytes give (17 + 15) / 16 * 16 =
  // 32, while 16 stay 16.
  padded.resize((padded.size() + kBlock - 1) / kBlock * kBlock, 0);
  return padded;
}

std::string EncryptToBase64(ByteView data, std::string_view key, std::string_view iv) {
  return Base64::Encode(CbcCipher::Aes(CipherDirection::Encrypt, ZeroPadded(data), AsBytes(key), AsBytes(iv)));
}

// Zero padding cannot be told from plain zero bytes, so every trailing zero goes.
Bytes DecryptFromBase64(std::string_view text, std::string_view key, std::string_view iv) {
  // Data that itself ends in zero bytes comes back shorter: the bytes 1, 0 return as just 1.
  Bytes plain = CbcCipher::Aes(CipherDirection::Decrypt, Base64::Decode(text), AsBytes(key), AsBytes(iv));
  while (!plain.empty() && plain.back() == 0) plain.pop_back();
  return plain;
}

}  // namespace

Bytes AESUtil::Encrypt(ByteView data, std::string_view key, std::string_view iv) {
  const std::string text = EncryptToBase64(data, key, iv);
  return {text.begin(), text.end()};
}

std::string AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
  return EncryptToBase64(AsBytes(data), key, iv);
}

Bytes AESUtil::Decrypt(ByteView data, std::string_view key, std::string_view iv) {
  return DecryptFromBase64(AsText(data), key, iv);
}

std::string AESUtil::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
  // Sanitizing comes after the padding is gone, so the zero bytes never reach the text.
  return Utf8::Sanitize(AsText(DecryptFromBase64(data, key, iv)));
}

std::string AESUtil::DefaultEncrypt(std::string_view text) {
  return Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::string AESUtil::DefaultDecrypt(std::string_view text) {
  return Decrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

}  // namespace OriPlugin::Security
