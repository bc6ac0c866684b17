#pragma once
// The former version's local data, imported once per installation from the
// engine's plain settings (coins, endgame progress, nickname), and its
// account merged into the current one on the server after a log-in.
//
// The former format keeps a value under the MD5 hex digest of its key name
// as the Base64 text of the save code followed by the value's text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class UpgradeOldVersion {
 public:
  static constexpr std::string_view KEY_SAVE_CODE = "zirpatchwol";
  // The former version knew this many endgame levels.
  static constexpr int kOldLevels = 540;

  static void Upgrade();
  static bool NeedMergeAccount();
  static void MergeAccount(std::function<void(bool)> onDone);

  // The former format; a missing or unreadable key reads as def.
  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view def);
  static int32_t GetInt(std::string_view key, int32_t def);
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int32_t value);
  static void DeleteKey(std::string_view key);

 private:
  static int PlayedLevels();
  static void ImportLevels(int count);
};
