#pragma once
// DES-enciphered files: raw cipher bytes for the byte forms, Base64 cipher
// text for the text forms (DESUtil's framing).
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/security/CipherFile.h"
#include "framework/security/DESUtil.h"

namespace OriPlugin::Security {

class DESFileUtil : public CipherFile<DESUtil> {
 public:
  // The text forms under the default DES key and IV.
  static void DefaultWrite(const std::filesystem::path& path, std::string_view text);
  static std::string DefaultRead(const std::filesystem::path& path);
  // Plain text file `path` to the Base64 cipher text file `target`, and back.
  static void DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target);
  static void DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target);
};

}  // namespace OriPlugin::Security
