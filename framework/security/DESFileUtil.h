#pragma once
// DES-enciphered files: raw cipher bytes for the byte forms, Base64 cipher
// text for the text forms. File failures throw std::filesystem::filesystem_error.
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace OriPlugin::Security {

class DESFileUtil {
 public:
  static void WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                            std::string_view iv);
  static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);
  static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                           std::string_view iv);
  static std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv);

  // The text forms under the default DES key and IV.
  static void DefaultWrite(const std::filesystem::path& path, std::string_view text);
  static std::string DefaultRead(const std::filesystem::path& path);
  // Plain text file `path` to the Base64 cipher text file `target`, and back.
  static void DefaultEncrypt(const std::filesystem::path& path, const std::filesystem::path& target);
  static void DefaultDecrypt(const std::filesystem::path& path, const std::filesystem::path& target);
};

}  // namespace OriPlugin::Security
