/*
 * Replaces a file by writing a temporary one in full and renaming it over the target, and reads
 * files back whole. Each failing step before the rename leaves the old content in place.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  // write may take fewer bytes than asked: if 6 of 10 are taken, the next call starts at offset 6
  // with 4 left.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  // Flushed before the caller renames, so the new name cannot reach the disk ahead of its data.
  return ::fsync(fd) == 0;
}

bool Fail(std::string* failure, std::string text) {
  if (failure) *failure = std::move(text);
  return false;
}

}  // namespace

bool AtomicFile::Write(const fs::path& file, std::string_view bytes, std::string* failure) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) return Fail(failure, "cannot create " + file.parent_path().string() + ": " + ec.message());
  fs::path temp = file;
  // Appended to the full name ("a.json" gives "a.json.tmp"); the same folder keeps the rename
  // within one file system.
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(failure, "cannot open " + temp.string());
  const bool written = WriteAll(fd, bytes);
  ::close(fd);
  if (written) fs::rename(temp, file, ec);
  if (written && !ec) return true;
  fs::remove(temp, ec);
  return Fail(failure, "cannot write " + file.string());
}

std::optional<std::string> AtomicFile::Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file passes this check and yields an empty string, not none.
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace Engine
