/*
 * Holds settings in a sorted map and, for the file store, mirrors that map to disk. Reads are
 * answered from memory; each change updates the map and then rewrites the whole file. The file is
 * a magic line, escaped entry lines and a checksum trailer, and loading accepts it only if all
 * three parts hold. Writing goes through a temporary file and two renames, and loading falls back
 * to the backup those renames leave behind. A static slot holds the store in use.
 */
#include "engine/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"

namespace Engine {

std::string MemorySettingsStore::GetString(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? std::string() : it->second;
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  entries_.insert_or_assign(std::string(key), std::string(value));
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void MemorySettingsStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it != entries_.end()) entries_.erase(it);
}

void MemorySettingsStore::DeleteAll() { entries_.clear(); }

namespace {

constexpr std::string_view kMagic = "GOMOKU-SETTINGS 1";

// Keys and values may hold any byte; the file form escapes the few that
// would break its line structure.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      // The escape sign is itself escaped, otherwise a stored "%0A" would come back as a line
      // break. For example "a=5%" becomes "a%3D5%25".
      case '%': out += "%25"; break;
      case '\n': out += "%0A"; break;
      case '\r': out += "%0D"; break;
      case '=': out += "%3D"; break;
      default: out += c;
    }
  }
  return out;
}

bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Two characters must follow the sign: "%25" has size 3 and passes with i = 0, while "%2" has
    // size 2 and fails.
    if (i + 2 >= text.size()) return false;
    const std::string hex(text.substr(i + 1, 2));
    char* end = nullptr;
    const long v = std::strtol(hex.c_str(), &end, 16);
    // Both characters must be consumed, so "%4G", where parsing stops after the 4, is refused.
    if (end != hex.c_str() + 2) return false;
    out += static_cast<char>(v);
    i += 2;
  }
  return true;
}

uint32_t Checksum(std::string_view body) {
  return static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

std::filesystem::path Sibling(const std::filesystem::path& file, std::string_view suffix) {
  return file.parent_path() / (file.filename().string() + std::string(suffix));
}

void WriteDurably(const std::filesystem::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open " + file.string());
  size_t done = 0;
  // write may accept fewer bytes than asked, so the loop continues from what is done.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      ::close(fd);
      throw std::runtime_error("cannot write " + file.string());
    }
    done += static_cast<size_t>(n);
  }
  // The flush has to succeed before the caller renames the file into place; otherwise the new name
  // could point at contents not yet on disk. The descriptor is closed before the result is acted
  // on, so a failure does not leak it.
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) throw std::runtime_error("cannot flush " + file.string());
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

// Memory changes first and Save only logs a failed write, so the new value is readable in this run
// even if it never reached the disk.
void FileSettingsStore::SetString(std::string_view key, std::string_view value) {
  MemorySettingsStore::SetString(key, value);
  Save();
}

void FileSettingsStore::DeleteKey(std::string_view key) {
  MemorySettingsStore::DeleteKey(key);
  Save();
}

void FileSettingsStore::DeleteAll() {
  MemorySettingsStore::DeleteAll();
  Save();
}

void FileSettingsStore::Load() {
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) {
    if (LoadFrom(file_)) return;
    Log::Error("Settings store file is damaged, reading its backup: " + file_.string());
  }
  // Also reached when the store file does not exist, which is the state left by a stop between the
  // two renames in Save.
  const auto backup = Sibling(file_, ".bak");
  if (std::filesystem::exists(backup, ec) && !LoadFrom(backup))
    Log::Error("Settings store backup is damaged too; starting empty: " + backup.string());
}

bool FileSettingsStore::LoadFrom(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  // Layout: magic line, entry lines "key=value", then "#crc <hex>" over the entry lines.
  const size_t headerEnd = text.find('\n');
  if (headerEnd == std::string::npos || std::string_view(text).substr(0, headerEnd) != kMagic) return false;
  // Searched from the end, because "#crc " is not escaped and may also occur inside a key or
  // value.
  const size_t trailer = text.rfind("#crc ");
  if (trailer == std::string::npos || trailer <= headerEnd) return false;
  // The magic line is 17 characters, so its line break is at 17 and the body starts at 18. With
  // the one entry "a=1" the trailer is at 22, giving a length of 22 - 17 - 1 = 4, line break
  // included.
  const std::string_view body = std::string_view(text).substr(headerEnd + 1, trailer - headerEnd - 1);
  const std::string crcText = text.substr(trailer + 5);
  char* end = nullptr;
  const unsigned long crc = std::strtoul(crcText.c_str(), &end, 16);
  // The test for missing digits matters: they would parse as 0, which is the CRC-32 of an empty
  // body.
  if (end == crcText.c_str() || crc != Checksum(body)) return false;

  std::map<std::string, std::string, std::less<>> loaded;
  size_t pos = 0;
  while (pos < body.size()) {
    size_t eol = body.find('\n', pos);
    if (eol == std::string_view::npos) return false;
    const std::string_view line = body.substr(pos, eol - pos);
    pos = eol + 1;
    // The first "=" is the separator, since Escape turns those within keys and values into "%3D".
    const size_t eq = line.find('=');
    std::string key, value;
    if (eq == std::string_view::npos || !Unescape(line.substr(0, eq), key) || !Unescape(line.substr(eq + 1), value))
      return false;
    loaded.insert_or_assign(std::move(key), std::move(value));
  }
  // Replaced only after every line has parsed, so a refused file leaves the entries as they were.
  entries_ = std::move(loaded);
  return true;
}

void FileSettingsStore::Save() const {
  std::string body;
  for (const auto& [key, value] : entries_) body += Escape(key) + "=" + Escape(value) + "\n";
  char crc[16];
  // The checksum covers the escaped text, exactly the bytes LoadFrom cuts out as the body.
  std::snprintf(crc, sizeof crc, "%08x", Checksum(body));
  const std::string text = std::string(kMagic) + "\n" + body + "#crc " + crc + "\n";

  std::error_code ec;
  // An error here is not examined; if the folder is absent, opening the temporary file fails and
  // is logged below.
  std::filesystem::create_directories(file_.parent_path(), ec);
  const auto temp = Sibling(file_, ".tmp");
  const auto backup = Sibling(file_, ".bak");
  try {
    WriteDurably(temp, text);
    // Keep the last good file until the new one has taken its place.
    if (std::filesystem::exists(file_, ec)) std::filesystem::rename(file_, backup, ec);
    // This overload throws on failure, which leads to the log line; the earlier rename reports
    // through ec and does not stop the write.
    std::filesystem::rename(temp, file_);
  } catch (const std::exception& e) {
    Log::Error(std::string("Settings store write failed: ") + e.what());
  }
}

namespace {
std::shared_ptr<ISettingsStore>& StoreSlot() {
  static std::shared_ptr<ISettingsStore> store = std::make_shared<MemorySettingsStore>();
  return store;
}
}  // namespace

// The reference stays valid only while the store is installed or someone else shares its
// ownership.
ISettingsStore& Settings::Store() { return *StoreSlot(); }

void Settings::SetStore(std::shared_ptr<ISettingsStore> store) {
  // Null installs a new, empty memory store, so the slot is never empty.
  StoreSlot() = store ? std::move(store) : std::make_shared<MemorySettingsStore>();
}

}  // namespace Engine
