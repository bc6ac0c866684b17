#pragma once
// Files that hold the Base64 AES cipher text of their content (AESUtil's
// framing). File failures throw std::filesystem::filesystem_error.
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace OriPlugin::Security {

class AESFileUtil {
 public:
  static void WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                            std::string_view iv);
  static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv);
  static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                           std::string_view iv);
  static std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv);
};

}  // namespace OriPlugin::Security
