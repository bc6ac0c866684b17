#pragma once
// Encrypted stored settings over the engine's settings store: each value is
// kept under the MD5 hex digest of its key name as the Base64 text of its
// AES-CBC encryption under the default AES key, so neither names nor values
// read in the clear there. Every value is a text; the typed forms parse it.
//
// Getters give `opt` when nothing (or the empty text) is stored, when the
// text does not parse, and when the stored text cannot be deciphered; the
// last also logs an error and leaves the entry as it is. A missing "AESKey"
// asset throws SecurityError from every call. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

namespace OriPlugin::Security {

class EncryptedPrefs {
 public:
  static std::string GetString(std::string_view key, std::string_view opt);
  static bool GetBool(std::string_view key, bool opt);
  static std::int32_t GetInt(std::string_view key, std::int32_t opt);
  static std::int64_t GetLong(std::string_view key, std::int64_t opt);
  static float GetFloat(std::string_view key, float opt);
  static double GetDouble(std::string_view key, double opt);

  // Each setter writes into the settings store at once.
  static void SetString(std::string_view key, std::string_view value);
  static void SetBool(std::string_view key, bool value);
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetLong(std::string_view key, std::int64_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetDouble(std::string_view key, double value);
};

}  // namespace OriPlugin::Security
