/*
 * Passes content through AESUtil on its way to and from SecurityFiles, as bytes or as text. The
 * cipher text is complete before the write is called, so an encryption that throws leaves the file
 * untouched.
 */
#include "framework/security/AESFileUtil.h"

#include "framework/security/AESUtil.h"
#include "framework/security/SecurityFiles.h"

namespace OriPlugin::Security {

void AESFileUtil::WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                                std::string_view iv) {
  SecurityFiles::WriteAllBytes(path, AESUtil::Encrypt(bytes, key, iv));
}

Bytes AESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
  // Errors of the read and of the decryption both reach the caller; nothing is caught here.
  return AESUtil::Decrypt(ByteView(SecurityFiles::ReadAllBytes(path)), key, iv);
}

void AESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
  SecurityFiles::WriteAllText(path, AESUtil::Encrypt(text, key, iv));
}

std::string AESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                     std::string_view iv) {
  return AESUtil::Decrypt(std::string_view(SecurityFiles::ReadAllText(path)), key, iv);
}

}  // namespace OriPlugin::Security
