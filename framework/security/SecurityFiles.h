#pragma once
// Whole-file reads and writes of the cipher file helpers. Failures throw
// std::filesystem::filesystem_error.
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace OriPlugin::Security {

class SecurityFiles {
 public:
  static Bytes ReadAllBytes(const std::filesystem::path& path);
  static void WriteAllBytes(const std::filesystem::path& path, ByteView bytes);
  // UTF-8 text; a leading byte-order mark is dropped on reading.
  static std::string ReadAllText(const std::filesystem::path& path);
  static void WriteAllText(const std::filesystem::path& path, std::string_view text);
};

}  // namespace OriPlugin::Security
