#include "client/KBPassKey.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <stdexcept>

#include "engine/AtomicFile.h"
#include "engine/DataFolders.h"
#include "framework/security/AESUtil.h"

namespace {

constexpr size_t kKeyChars = 32;  // AES-256 over the key's text bytes
constexpr size_t kIvChars = 16;
// Marks a text deciphered under the right key (the cipher has no check of its own).
constexpr std::string_view kMark = "kbpass:";

std::string RandomHex(size_t chars) {
  std::string bytes(chars / 2, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
    throw std::runtime_error("no random bytes for the account key");
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

// Created with O_EXCL and mode 0600, so no other user can read it even for a moment.
void CreateKeyFile(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    if (errno == EEXIST) return;
    throw std::runtime_error("the account key file cannot be made");
  }
  const std::string key = RandomHex(kKeyChars);
  const bool written = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    std::filesystem::remove(file);
    throw std::runtime_error("the account key file cannot be written");
  }
}

std::string InstallationKey() {
  const std::filesystem::path file = KBPassKey::File();
  std::optional<std::string> key = Engine::AtomicFile::Read(file);
  if (!key || key->size() != kKeyChars) {
    // A missing or damaged key: the passwords under it are lost, a new key is made.
    std::filesystem::remove(file);
    CreateKeyFile(file);
    key = Engine::AtomicFile::Read(file);
    if (!key || key->size() != kKeyChars) throw std::runtime_error("the account key file cannot be read");
  }
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace);
  return *key;
}

}  // namespace

std::filesystem::path KBPassKey::File() { return Engine::DataFolders::WritableData() / kFileName; }

std::string KBPassKey::Encrypt(std::string_view plain) {
  const std::string iv = RandomHex(kIvChars);
  return iv + OriPlugin::Security::AESUtil::Encrypt(std::string(kMark) + std::string(plain), InstallationKey(), iv);
}

std::optional<std::string> KBPassKey::Decrypt(std::string_view cipher) {
  if (cipher.size() <= kIvChars) return std::nullopt;
  try {
    const std::string iv(cipher.substr(0, kIvChars));
    std::string plain = OriPlugin::Security::AESUtil::Decrypt(cipher.substr(kIvChars), InstallationKey(), iv);
    if (!plain.starts_with(kMark)) return std::nullopt;
    return plain.substr(kMark.size());
  } catch (const std::exception&) {
    // A foreign cipher text, or a key file that cannot be had.
    return std::nullopt;
  }
}
