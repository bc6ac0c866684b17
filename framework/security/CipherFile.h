#pragma once
// Whole files enciphered with one of the cipher helpers (AESUtil, DESUtil):
// the byte forms hold what the cipher's byte form gives, the text forms its
// Base64 cipher text. File failures throw std::filesystem::filesystem_error.
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/security/Bytes.h"
#include "framework/security/SecurityFiles.h"

namespace OriPlugin::Security {

template <class Cipher>
class CipherFile {
 public:
  static void WriteAllBytes(const std::filesystem::path& path, ByteView bytes, std::string_view key,
                            std::string_view iv) {
    SecurityFiles::WriteAllBytes(path, Cipher::Encrypt(bytes, key, iv));
  }

  static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return Cipher::Decrypt(ByteView(SecurityFiles::ReadAllBytes(path)), key, iv);
  }

  static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                           std::string_view iv) {
    SecurityFiles::WriteAllText(path, Cipher::Encrypt(text, key, iv));
  }

  static std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
    return Cipher::Decrypt(std::string_view(SecurityFiles::ReadAllText(path)), key, iv);
  }
};

}  // namespace OriPlugin::Security
