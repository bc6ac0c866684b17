#include "framework/security/EncryptedPrefs.h"

#include <optional>

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/security/AESUtil.h"
#include "framework/security/MD5Util.h"
#include "framework/security/SecurityError.h"
#include "framework/security/SettingText.h"

namespace OriPlugin::Security {

namespace {

// A stored text that does not decipher counts as absent: one damaged entry
// must not stop every later settings read. It stays in the store untouched.
std::optional<std::string> Read(std::string_view key) {
  const std::string stored = Engine::Settings::Store().GetString(MD5Util::GetMD5(key));
  if (stored.empty()) return std::nullopt;
  try {
    return AESUtil::DefaultDecrypt(stored);
  } catch (const DecryptError& error) {
    Engine::Log::Error("stored setting \"" + std::string(key) + "\" cannot be deciphered, using its default: " +
                           error.what(),
                       "EncryptedPrefs");
    return std::nullopt;
  }
}

template <typename T, typename Parse>
T ReadParsed(std::string_view key, T opt, Parse parse) {
  const std::optional<std::string> text = Read(key);
  if (!text) return opt;
  return parse(*text).value_or(opt);
}

}  // namespace

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view opt) {
  return Read(key).value_or(std::string(opt));
}

bool EncryptedPrefs::GetBool(std::string_view key, bool opt) { return ReadParsed(key, opt, SettingText::ParseBool); }

std::int32_t EncryptedPrefs::GetInt(std::string_view key, std::int32_t opt) {
  return ReadParsed(key, opt, SettingText::ParseInt);
}

std::int64_t EncryptedPrefs::GetLong(std::string_view key, std::int64_t opt) {
  return ReadParsed(key, opt, SettingText::ParseLong);
}

float EncryptedPrefs::GetFloat(std::string_view key, float opt) {
  return ReadParsed(key, opt, SettingText::ParseFloat);
}

double EncryptedPrefs::GetDouble(std::string_view key, double opt) {
  return ReadParsed(key, opt, SettingText::ParseDouble);
}

void EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
  Engine::Settings::Store().SetString(MD5Util::GetMD5(key), AESUtil::DefaultEncrypt(value));
}

void EncryptedPrefs::SetBool(std::string_view key, bool value) { SetString(key, SettingText::Format(value)); }

void EncryptedPrefs::SetInt(std::string_view key, std::int32_t value) { SetString(key, SettingText::Format(value)); }

void EncryptedPrefs::SetLong(std::string_view key, std::int64_t value) { SetString(key, SettingText::Format(value)); }

void EncryptedPrefs::SetFloat(std::string_view key, float value) { SetString(key, SettingText::Format(value)); }

void EncryptedPrefs::SetDouble(std::string_view key, double value) { SetString(key, SettingText::Format(value)); }

}  // namespace OriPlugin::Security
