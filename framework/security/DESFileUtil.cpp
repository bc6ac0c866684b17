#include "framework/security/DESFileUtil.h"

#include "framework/security/DESUtil.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/SecurityFiles.h"

namespace OriPlugin::Security {

void DESFileUtil::WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                                std::string_view iv) {
  SecurityFiles::WriteAllBytes(path, DESUtil::Encrypt(bytes, key, iv));
}

Bytes DESFileUtil::ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
  return DESUtil::Decrypt(ByteView(SecurityFiles::ReadAllBytes(path)), key, iv);
}

void DESFileUtil::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
  SecurityFiles::WriteAllText(path, DESUtil::Encrypt(text, key, iv));
}

std::string DESFileUtil::ReadAllText(const std::filesystem::path& path, std::string_view key,
                                     std::string_view iv) {
  return DESUtil::Decrypt(std::string_view(SecurityFiles::ReadAllText(path)), key, iv);
}

void DESFileUtil::DefaultWrite(const std::filesystem::path& path, std::string_view text) {
  WriteAllText(path, text, DESKey::DefaultKey(), DESKey::DefaultIV());
}

std::string DESFileUtil::DefaultRead(const std::filesystem::path& path) {
  return ReadAllText(path, DESKey::DefaultKey(), DESKey::DefaultIV());
}

void DESFileUtil::DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
  SecurityFiles::WriteAllText(target, DESUtil::DefaultEncrypt(std::string_view(SecurityFiles::ReadAllText(path))));
}

void DESFileUtil::DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target) {
  SecurityFiles::WriteAllText(target, DESUtil::DefaultDecrypt(std::string_view(SecurityFiles::ReadAllText(path))));
}

}  // namespace OriPlugin::Security
