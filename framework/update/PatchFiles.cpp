#include "framework/update/PatchFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "framework/security/MD5Util.h"

namespace OriPlugin::Update {
namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxNameBytes = 255;

bool HasControlCharacter(std::string_view name) {
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

bool WriteDurably(const fs::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool synced = done == bytes.size() && ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

std::optional<std::string> PatchFiles::NameRefusal(std::string_view name, const fs::path& folder) {
  const std::string shown = "patch name \"" + PercentEncoded(name) + "\"";
  if (name.empty()) return "empty patch name";
  if (name == "." || name == "..") return shown + " names a folder";
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
    return shown + " holds a path separator";
  if (HasControlCharacter(name)) return shown + " holds a control character";
  if (name.size() > kMaxNameBytes) return "patch name longer than 255 bytes";
  if (name.starts_with(INDEX_FILE_NAME)) return shown + " is reserved for the patch index";
  std::error_code ec;
  const fs::path inside = fs::weakly_canonical(folder, ec);
  const fs::path resolved = fs::weakly_canonical(folder / fs::path(std::string(name)), ec);
  if (ec || resolved.parent_path() != inside) return shown + " leaves the download folder";
  return std::nullopt;
}

std::string PatchFiles::PatchAddress(std::string_view pattern, std::string_view name, int version) {
  const std::string encodedName = PercentEncoded(name);
  const std::string versionText = std::to_string(version);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("{0}")) {
      out += encodedName;
      i += 2;
    } else if (rest.starts_with("{1}")) {
      out += versionText;
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

bool PatchFiles::ReplaceFile(const fs::path& file, const fs::path& temp, std::string_view bytes, std::string& failure) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (!WriteDurably(temp, bytes)) {
    failure = "cannot write " + temp.string();
  } else {
    fs::rename(temp, file, ec);
    if (!ec) return true;
    failure = "cannot rename " + temp.string() + ": " + ec.message();
  }
  fs::remove(temp, ec);
  return false;
}

bool PatchFiles::Matches(const fs::path& file, std::string_view md5) {
  try {
    return Security::MD5Util::EqualIgnoreCase(Security::MD5Util::GetMD5ForFile(file), md5);
  } catch (const fs::filesystem_error&) {
    return false;
  }
}

}  // namespace OriPlugin::Update
