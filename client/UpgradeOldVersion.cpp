/*
 * Reads the former format's entries, which keep a value as Base64 text under a hashed key, and
 * moves them into the current player. Upgrade works from the stored entries: coins are added, the
 * run of played levels becomes chapter progress and the nickname replaces the name. MergeAccount
 * asks the server and takes over the scores, name and endgames of its reply. Each of the two has
 * its own flag in EncryptedPrefs, and both need the former localUdid entry to be present.
 */
#include "client/UpgradeOldVersion.h"

#include <algorithm>
#include <charconv>

#include "client/Client.h"
#include "core/screens/CommonTip.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/FrameLog.h"
#include "framework/rpc/RPCResp.h"
#include "framework/security/Base64.h"
#include "framework/security/EncryptedPrefs.h"
#include "framework/security/MD5Util.h"

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;
using OriPlugin::Security::Base64;
using OriPlugin::Security::EncryptedPrefs;
using OriPlugin::Security::MD5Util;

namespace {

constexpr const char* kImported = "OldImport2";
constexpr const char* kMerged = "OldAccountImport";
constexpr int kChapterLevels = 90;

std::string StoredKey(std::string_view key) { return MD5Util::GetMD5(key); }

}  // namespace

bool UpgradeOldVersion::HasKey(std::string_view key) { return Engine::Settings::Store().HasKey(StoredKey(key)); }

std::string UpgradeOldVersion::GetString(std::string_view key, std::string_view def) {
  if (!HasKey(key)) return std::string(def);
  std::string text;
  try {
    text = OriPlugin::Security::AsText(Base64::Decode(Engine::Settings::Store().GetString(StoredKey(key))));
  } catch (const std::exception&) {
    Engine::Log::Warning("旧版本数据无法读取: " + std::string(key));
    return std::string(def);
  }
  // Every occurrence is removed, not just the prefix, and the search restarts from the beginning
  // after each one. A text without the code passes unchanged.
  for (size_t at; (at = text.find(KEY_SAVE_CODE)) != std::string::npos;) text.erase(at, KEY_SAVE_CODE.size());
  return text;
}

int32_t UpgradeOldVersion::GetInt(std::string_view key, int32_t def) {
  const std::string text = GetString(key, "");
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits: "12a", an empty text and an out-of-range value all
  // give def.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : def;
}

void UpgradeOldVersion::SetString(std::string_view key, std::string_view value) {
  const std::string plain = std::string(KEY_SAVE_CODE) + std::string(value);
  Engine::Settings::Store().SetString(StoredKey(key), Base64::Encode(OriPlugin::Security::AsBytes(plain)));
}

void UpgradeOldVersion::SetInt(std::string_view key, int32_t value) { SetString(key, std::to_string(value)); }

void UpgradeOldVersion::DeleteKey(std::string_view key) { Engine::Settings::Store().DeleteKey(StoredKey(key)); }

void UpgradeOldVersion::Upgrade() {
  if (!HasKey("localUdid") || EncryptedPrefs::GetBool(kImported, false)) return;
  PlayerModule& player = *Client::Ins()->Player;
  Engine::Log::Info("开始导入旧版本");
  const int coins = GetInt("coinsnum", 0);
  Engine::Log::Info("旧版本金币 " + std::to_string(coins));
  if (coins > 0) player.SetCoin(player.Coin() + coins);
  const int count = PlayedLevels();
  Engine::Log::Info("旧版本残局闯关数 " + std::to_string(count));
  if (count > 0) ImportLevels(count);
  const std::string nickname = GetString("localNickName", "");
  Engine::Log::Info("旧版本昵称 " + nickname);
  if (!nickname.empty()) {
    player.Me()->name = nickname;
    player.SaveMyInfo();
  }
  // Coins are added to the balance, so without this flag each later call would add them again.
  EncryptedPrefs::SetBool(kImported, true);
}

// Counts an unbroken run from playover0: with entries 0 to 99 set and 100 missing the result is
// 100, whatever follows.
int UpgradeOldVersion::PlayedLevels() {
  // Every level played is a full completion, counted as such.
  int count = 0;
  while (count < kOldLevels && GetInt("playover" + std::to_string(count), -1) >= 1) ++count;
  return count;
}

void UpgradeOldVersion::ImportLevels(int count) {
  PlayerModule& player = *Client::Ins()->Player;
  JObject map = player.UnlockedEndGame();
  auto raise = [&map](int chapter, int progress) {
    const std::string key = std::to_string(chapter);
    // Progress is only ever raised, so a chapter already further on keeps its value.
    if (!map[key].IsNumber() || map[key].AsInt() < progress) map.Set(key, progress);
  };
  // Imported levels start at chapter 2, 90 to a chapter. A count of 200 gives full 2: chapters 2
  // and 3 get 90 and chapter 4 gets 20. A count of 180 passes 0 for chapter 4, which still creates
  // its entry when there is none.
  const int full = count / kChapterLevels;
  for (int chapter = 2; chapter <= 1 + full; ++chapter) raise(chapter, kChapterLevels);
  raise(full + 2, count % kChapterLevels);
  player.SaveUnlockedEndGame(true);
}

bool UpgradeOldVersion::NeedMergeAccount() {
  return HasKey("localUdid") && !EncryptedPrefs::GetBool(kMerged, false);
}

void UpgradeOldVersion::MergeAccount(std::function<void(bool)> onDone) {
  auto done = [onDone](bool ok) {
    if (onDone) onDone(ok);
  };
  if (!NeedMergeAccount()) {
    done(true);
    return;
  }
  const std::string account = GetString("localAccount", "");
  const std::string password = GetString("localPassword", "");
  JObject param;
  // Account and password go together; if either is missing or unreadable, the udid is sent
  // instead.
  if (account.empty() || password.empty()) {
    param.Add("udid", GetString("localUdid", ""));
  } else {
    param.Add("account", account);
    param.Add("pwd", password);
  }
  // The former account name is log-in data: it stays out of the log.
  Engine::Log::Info("开始合并账号" + std::string(OriPlugin::RPC::FrameLog::kMask));
  Client::Ins()->Network->Req("User.Merge", param, true, [done](const RPCResp& resp) {
    if (resp.Success()) {
      Engine::Log::Info("合并成功" + std::string(OriPlugin::RPC::FrameLog::kMask));
      CommonTip::Show(LocalizedUtil::t("USER_RETURN_DIALOG_ON_BIND_CLICK_2"));
      PlayerModule& player = *Client::Ins()->Player;
      PlayerInfo& me = *player.Me();
      me.rScore = resp.Ret["rScore"].OptInt(0);
      me.name = resp.Ret["name"].OptString(me.name);
      me.nScore = resp.Ret["nScore"].OptInt(0);
      if (JObject endGame = resp.Ret["endGame"].GetObject()) player.ReplaceUnlockedEndGame(endGame);
      player.SaveUnlockedEndGame(true);
      player.SaveMyInfo();
      // Set only on success, so after a failure NeedMergeAccount stays true and a later call can
      // try again with the credentials still stored.
      EncryptedPrefs::SetBool(kMerged, true);
      // The former credentials have done their work; none stays on the device.
      DeleteKey("localPassword");
      DeleteKey("localAccount");
    }
    done(resp.Success());
  });
}
