#pragma once
// MD5 digests as 32 lower-case hexadecimal digits.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"

namespace OriPlugin::Security {

class MD5Util {
 public:
  // The digest of the text's UTF-8 bytes.
  static std::string GetMD5(std::string_view text);
  static std::string GetMD5(ByteView bytes);
  // The digest of a whole existing file; std::filesystem::filesystem_error
  // when it cannot be read.
  static std::string GetMD5ForFile(const std::filesystem::path& filePath);
  // Equal ignoring ASCII letter case; two absent texts are equal, one absent
  // text equals nothing.
  static bool EqualIgnoreCase(std::optional<std::string_view> thiz, std::optional<std::string_view> other);
};

}  // namespace OriPlugin::Security
