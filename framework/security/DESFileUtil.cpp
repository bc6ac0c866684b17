#include "framework/security/DESFileUtil.h"

#include "framework/security/KeyAssets.h"
#include "framework/security/SecurityFiles.h"

namespace OriPlugin::Security {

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
