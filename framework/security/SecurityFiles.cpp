#include "framework/security/SecurityFiles.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace OriPlugin::Security {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
  const int error = errno != 0 ? errno : EIO;
  throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

}  // namespace

Bytes SecurityFiles::ReadAllBytes(const std::filesystem::path& path) {
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail("cannot open file", path);
  Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) Fail("cannot read file", path);
  return bytes;
}

void SecurityFiles::WriteAllBytes(const std::filesystem::path& path, ByteView bytes) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) Fail("cannot create file", path);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) Fail("cannot write file", path);
}

std::string SecurityFiles::ReadAllText(const std::filesystem::path& path) {
  std::string text = AsText(ReadAllBytes(path));
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

void SecurityFiles::WriteAllText(const std::filesystem::path& path, std::string_view text) {
  WriteAllBytes(path, AsBytes(text));
}

}  // namespace OriPlugin::Security
