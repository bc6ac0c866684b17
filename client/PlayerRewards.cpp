// The player module's advert rewards and the day stamps that limit them.
#include <ctime>

#include "client/Defines.h"
#include "client/PlayerModule.h"
#include "core/screens/CommonDialog.h"
#include "core/screens/CommonTip.h"
#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "core/services/INetworkModule.h"
#include "core/services/StatEvent.h"
#include "engine/Time.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "framework/security/EncryptedPrefs.h"

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;
using OriPlugin::Security::EncryptedPrefs;

namespace {

int64_t Now() { return Engine::Time::UnixSeconds(); }

// Today 23:59:59, local time.
int64_t NightStamp() {
  const std::time_t now = static_cast<std::time_t>(Now());
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = 23;
  local.tm_min = 59;
  local.tm_sec = 59;
  // Minus one lets mktime work out whether summer time applies at 23:59:59. The flag taken from
  // the current moment could be wrong on a changeover day and move the stamp by an hour.
  local.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&local));
}

int64_t StoredStamp(const std::string& key) {
  // Kept as decimal text; anything unreadable counts as never.
  const std::string text = EncryptedPrefs::GetString(key, "0");
  try {
    size_t used = 0;
    const long long value = std::stoll(text, &used);
    // stoll stops at the first character it can't use, so "12x" gives 12 with used at 2; the
    // length check turns that into 0.
    return used == text.size() ? value : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

bool Watched(const JObject& result) { return result && result["Status"].OptBool(false); }

}  // namespace

bool PlayerModule::TV() const {
  IClient* client = IClient::Ins();
  return client && client->Config().TVMode();
}

// The stamp is the end of the day on which a gift was last taken, and the allowance refills once
// it has passed. A gift at 15:00 stamps 23:59:59, so the count runs down until then and the first
// read from midnight on restores the full number. A player with no stamp reads 0, which has long
// passed.
int PlayerModule::NormalAdTimes() {
  if (LastWatchNormalADTime() < Now()) SetNormalAdTimes(Defines::systemGiveCoinTimes);
  return EncryptedPrefs::GetInt(Key("NormalAdTimes"), Defines::systemGiveCoinTimes);
}
void PlayerModule::SetNormalAdTimes(int times) { EncryptedPrefs::SetInt(Key("NormalAdTimes"), times); }

int64_t PlayerModule::LastWatchNormalADTime() const { return StoredStamp(Key("LastWatchNormalADTime")); }
void PlayerModule::SetLastWatchNormalADTime(int64_t stamp) {
  EncryptedPrefs::SetString(Key("LastWatchNormalADTime"), std::to_string(stamp));
}
int64_t PlayerModule::LastEnterLoaclEndGameTime() const { return StoredStamp(Key("LastEnterLoaclEndGame")); }
void PlayerModule::SetLastEnterLoaclEndGameTime(int64_t stamp) {
  EncryptedPrefs::SetString(Key("LastEnterLoaclEndGame"), std::to_string(stamp));
}
int64_t PlayerModule::LastEnterAIGameTime() const { return StoredStamp(Key("LastEnterAIGameTime")); }
void PlayerModule::SetLastEnterAIGameTime(int64_t stamp) {
  EncryptedPrefs::SetString(Key("LastEnterAIGameTime"), std::to_string(stamp));
}

// The stored value is the earliest time for the next advert, not the last watch as its key
// suggests. On 0 (none stored yet) the current time is written, so a new player starts without a
// waiting time.
int64_t PlayerModule::NextWatchADTimeStamp() {
  if (EncryptedPrefs::GetLong(Key("LastWatchStoreTime"), 0) == 0) SetNextWatchADTimeStamp(Now());
  return EncryptedPrefs::GetLong(Key("LastWatchStoreTime"), 0);
}
void PlayerModule::SetNextWatchADTimeStamp(int64_t stamp) { EncryptedPrefs::SetLong(Key("LastWatchStoreTime"), stamp); }

// True means the waiting time was over, not that an advert ran or paid: a TV without a ready
// advert only gets a tip and still returns true.
bool PlayerModule::ShowVideoAD() {
  if (Now() < NextWatchADTimeStamp()) return false;
  if (!TV()) {
    CommonDialog::Confirm(LocalizedUtil::t("LOCAL_GAME_OVER_DIALOG_ON_UI_SHOW_1"), {}, {}, [this] {
      if (!Ads || !Ads->IsVideoReady()) {
        CommonTip::Show(LocalizedUtil::t("No_Video_See"));
        return;
      }
      Ads->PlayVideo("Default", [this](const JObject& result) { StoreVideoReward(result); });
    }, nullptr);
  } else if (Ads && Ads->IsKibuAdReady()) {
    CommonDialog::Confirm("完成任务可以获得更多铜钱奖励", {}, {}, [this] {
      Ads->ShowKibuAd([this] {
        ChangeCoin(Defines::watchKibuAdCoin, nullptr);
        SetNextWatchADTimeStamp(Now() + Defines::StoreADLimitTime);
      });
    }, nullptr);
  } else {
    CommonTip::Show(LocalizedUtil::t("MOD_PLAYER_ADD_COIN_BY_AD"));
  }
  return true;
}

bool PlayerModule::ShowStoreVideoAD() {
  if (NextWatchADTimeStamp() >= Now()) return false;
  if (!Ads || !Ads->IsVideoReady()) {
    CommonTip::Show(LocalizedUtil::t("No_Video_See"));
    return true;
  }
  Ads->PlayVideo("Default", [this](const JObject& result) { StoreVideoReward(result); });
  return true;
}

// The wait restarts only for a watched video, so one broken off neither pays nor blocks the next
// try.
void PlayerModule::StoreVideoReward(const JObject& result) {
  if (!Watched(result)) return;
  SetNextWatchADTimeStamp(Now() + Defines::StoreADLimitTime);
  AddCoinByAd(Defines::WatchADCoin);
}

// Credits the coins locally and counts the event under key, so that AsyncCoin can report it.
// ChangeCoin, by contrast, asks the server for the coins.
bool PlayerModule::AddCoinByAdKind(int reward, const char* key) {
  StatEvent::获取铜币.Trigger();
  SetCoin(coin_ + reward);
  AddLocalCoin(key);
  CommonTip::Show(LocalizedUtil::t("Get_Some_Money", reward));
  return true;
}

bool PlayerModule::AddCoinByAd(int reward) { return AddCoinByAdKind(reward, "AD_Store"); }
bool PlayerModule::AddCoinByNormalAd(int reward) { return AddCoinByAdKind(reward, "AD"); }
bool PlayerModule::AddCoinByLocalAd(int reward) { return AddCoinByAdKind(reward, "AD_Local"); }

void PlayerModule::LocalVideoReward(const JObject& result) {
  if (Watched(result)) AddCoinByLocalAd(Defines::WatchLocalCoin);
  // The callback is moved out and the member cleared before the call, so a callback that sets up
  // another payment doesn't have it wiped afterwards.
  Done pending = std::move(onDone_);
  onDone_ = nullptr;
  // The balance decides, not the video: with a cost of 100, a balance of 80 after the reward takes
  // nothing and reports false, while 120 leaves 20 and reports true.
  const bool paid = coin_ >= cost_;
  if (paid) SetCoin(coin_ - cost_);
  if (pending) pending(paid);
}

bool PlayerModule::CheckPoorCoin() {
  const int left = NormalAdTimes();
  if (left < 1) return false;
  WatchAdDialog dialog{LocalizedUtil::t("POOR_COIN_TO_AD", Defines::systemGiveCoin, Defines::systemGiveCoinTimes - left,
                                        Defines::systemGiveCoinTimes),
                       LocalizedUtil::t("WatchAdDialog_Single"), {}, nullptr, nullptr};
  // The buttons are built before the dialog exists, so they share this cell, which is filled when
  // ShowWatchAd returns the closing action. Until then closeNow does nothing.
  auto close = std::make_shared<Action>();
  auto closeNow = [close] {
    if (*close) (*close)();
  };
  dialog.onSingle = [this, closeNow] {
    closeNow();
    ChangeCoin(Defines::systemGiveCoin, nullptr);
    PoorDayStamp();
  };
  if (!TV()) {
    dialog.twice = LocalizedUtil::t("WatchAdDialog_Double");
    dialog.onDouble = [this, closeNow] {
      if (!Ads || !Ads->IsVideoReady()) {
        CommonTip::Show(LocalizedUtil::t("No_Video_See"));
        return;
      }
      Ads->PlayVideo("Default", [this, closeNow](const JObject& result) {
        // An unwatched video leaves the dialog open, so the single gift can still be taken.
        if (Watched(result)) closeNow();
        PoorVideoReward(result);
      });
    };
  } else if (Ads && Ads->IsKibuAdReady()) {
    dialog.twice = LocalizedUtil::t("WatchAdDialog_Five");
    dialog.onDouble = [this, closeNow] {
      Ads->ShowKibuAd([this, closeNow] {
        closeNow();
        ChangeCoin(Defines::poorKibuAdCoin, nullptr);
        PoorDayStamp();
      });
    };
  }
  if (ShowWatchAd) *close = ShowWatchAd(std::move(dialog));
  return true;
}

// Both steps are needed: the stamp must lie in the future, or the next NormalAdTimes call would
// refill the count just lowered.
void PlayerModule::PoorDayStamp() {
  SetLastWatchNormalADTime(NightStamp());
  SetNormalAdTimes(NormalAdTimes() - 1);
}

// A watched video pays double yet uses one gift of the day. AsyncCoin is called in both cases, so
// events counted earlier are reported even after an unwatched video.
void PlayerModule::PoorVideoReward(const JObject& result) {
  if (Watched(result)) {
    PoorDayStamp();
    AddCoinByNormalAd(2 * Defines::systemGiveCoin);
  }
  AsyncCoin();
}

#if GOMOKU_DEBUG_MENU
void PlayerModule::GM_Add(int delay) {
  if (!network_.IsLogin()) {
    CommonTip::Show("请先进入联网模式");
    return;
  }
  JObject param;
  param.Add("delay", delay);
  network_.Req("User.GMChangeCoin", param, true, [this](const RPCResp& resp) {
    if (!resp.Success()) return;
    CommonTip::Show("GM成功");
    TakeServerCoin(resp.Ret, "User.GMChangeCoin");
  });
}

void PlayerModule::GM_Scorr(int delay) {
  if (!network_.IsLogin()) {
    CommonTip::Show("请先进入联网模式");
    return;
  }
  JObject param;
  param.Add("delay", delay);
  network_.Req("User.GMChangeScore", param, true, [this](const RPCResp& resp) {
    if (!resp.Success()) return;
    CommonTip::Show("GM成功");
    // A reply without nScore keeps the held score, or 0 if there is none.
    me_->nScore = resp.Ret["nScore"].OptInt(me_->nScore.value_or(0));
  });
}
#endif
