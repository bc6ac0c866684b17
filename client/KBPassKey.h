#pragma once
// This installation's own key for the account-centre password: random bytes
// made on first use and kept in a file of the writable data folder that only
// its owner may read. Each value is enciphered with a fresh IV kept beside it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class KBPassKey {
 public:
  static constexpr const char* kFileName = "KBPassKey";

  static std::filesystem::path File();
  // Throws std::runtime_error when the key file cannot be made or read.
  static std::string Encrypt(std::string_view plain);
  // None when the text was not made by Encrypt under this installation's key
  // or the key file cannot be had.
  static std::optional<std::string> Decrypt(std::string_view cipher);
};
