/*
 * Keeps the player's profile, coins, bamboo and unlocked end games in memory and in encrypted
 * preferences, and settles them with the server. Most keys carry the player id through Key, so the
 * profile must be read first, and once ApplyLogin changes the id, later keyed reads and writes go
 * to the new account. Coins earned in play are counted per event and settled by AsyncCoin, while
 * grants are written down as pending before they are sent, so that a lost reply can be retried at
 * the next log-in.
 */
#include "client/PlayerModule.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "core/screens/CommonDialog.h"
#include "core/screens/CommonTip.h"
#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "core/services/INetworkModule.h"
#include "engine/Log.h"
#include "engine/WWWForm.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/http/HttpManager.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "framework/security/EncryptedPrefs.h"

using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::RPC::RPCResp;
using OriPlugin::Security::EncryptedPrefs;

namespace {

constexpr std::array<const char*, 7> kCoinEvents = {"win", "undo", "hint", "unlock", "AD", "AD_Store", "AD_Local"};

JObject ZeroCoinRecord() {
  JObject record;
  for (const char* key : kCoinEvents) record.Add(key, 0);
  return record;
}

// A missing or unreadable value parses to the null object, which is replaced by def.
JObject StoredObject(const std::string& key, const JObject& def) {
  JObject parsed = JObject::OptParse(EncryptedPrefs::GetString(key, ""), JObject(nullptr));
  return parsed ? parsed : def;
}

// Equal counts make the one-way walk enough: a key found only in compare would need a partner
// found only in local.
bool SameMap(const JObject& local, const JObject& compare) {
  if (local.Count() != compare.Count()) return false;
  for (const std::string& key : local.Keys())
    if (local[key].ToString() != compare[key].ToString()) return false;
  return true;
}

}  // namespace

void PlayerModule::Init(Action cb) {
  ReadMyInfo();
  coin_ = EncryptedPrefs::GetInt(Key("Coin"), 0);
  bamboo_ = EncryptedPrefs::GetInt(Key("Bamboo"), 0);
  unlockedEndGame_ = StoredObject(Key("EndGame"), JObject());
  // Read with the rest of this profile's keys: reading it later, after the
  // log-in has adopted another id, would lose what was counted here.
  localCoinRecord_ = StoredObject(Key("LocalCoinRecord"), ZeroCoinRecord());
  if (cb) cb();
}

// Id 42 gives "42Coin"; before any log-in the id is -1 and the key "-1Coin".
std::string PlayerModule::Key(std::string_view name) const { return std::to_string(me_->id) + std::string(name); }

void PlayerModule::ReadMyInfo() {
  const JObject stored = StoredObject("PlayerInfo", JObject());
  auto me = std::make_shared<PlayerInfo>();
  me->id = stored["id"].OptInt(-1);
  me->name = stored["name"].OptString(LocalizedUtil::t("MOD_PLAYER_READ_MINE"));
  me->avatar = stored["avatar"].OptInt(2);
  me->nScore = stored["nScore"].OptInt(0);
  me->rScore = stored["rScore"].OptInt(0);
  SetMe(std::move(me));
}

void PlayerModule::SetMe(std::shared_ptr<PlayerInfo> me) {
  me_ = std::move(me);
  SaveMyInfo();
}

void PlayerModule::SaveMyInfo() {
  EncryptedPrefs::SetString("PlayerInfo", me_->ToJson().ToString());
  EventMineInfoChanged.Trigger();
}

void PlayerModule::SetCoin(int coin) {
  if (coin == coin_) return;
  coin_ = coin;
  EncryptedPrefs::SetInt(Key("Coin"), coin_);
  EventCoinChanged.Trigger();
}

void PlayerModule::SetBamboo(int bamboo) {
  if (bamboo == bamboo_) return;
  bamboo_ = bamboo;
  EncryptedPrefs::SetInt(Key("Bamboo"), bamboo_);
  EventBambooChanged.Trigger();
}

// Stored without the player id, so the value applies to whichever account is in use until a log-in
// reply overwrites it.
bool PlayerModule::RemovedAD() const { return EncryptedPrefs::GetBool("RemovedAD", false); }

void PlayerModule::SetRemovedAD(bool removed) { EncryptedPrefs::SetBool("RemovedAD", removed); }

void PlayerModule::SaveUnlockedEndGame(bool upload) {
  EncryptedPrefs::SetString(Key("EndGame"), unlockedEndGame_.ToString());
  if (upload) UploadEndGame(nullptr);
}

// compare is the server's map: when it matches there is nothing to send, and null skips the
// comparison. Nothing is queued while logged out.
void PlayerModule::UploadEndGame(const JObject& compare) {
  if (compare && SameMap(unlockedEndGame_, compare)) return;
  if (!network_.IsLogin()) return;
  JObject param;
  param.Add("info", unlockedEndGame_);
  network_.Req("User.UploadEndGame", param, false, nullptr);
}

void PlayerModule::SetLocalCoinRecord(JObject record) {
  localCoinRecord_ = std::move(record);
  EncryptedPrefs::SetString(Key("LocalCoinRecord"), localCoinRecord_.ToString());
}

void PlayerModule::AddLocalCoin(const std::string& key) {
  localCoinRecord_.Set(key, localCoinRecord_[key].OptInt(0) + 1);
  SetLocalCoinRecord(localCoinRecord_);
}

// The server's total replaces the local one. A reply without a number leaves the coins alone,
// rather than setting them to 0.
bool PlayerModule::TakeServerCoin(const JToken& result, std::string_view action) {
  const JToken coin = result["coin"];
  if (!coin.IsNumber()) {
    Engine::Log::Error(std::string(action) + " reply without a coin count");
    return false;
  }
  SetCoin(coin.AsInt());
  return true;
}

void PlayerModule::AsyncCoin() {
  if (!network_.IsLogin()) return;
  // One report at a time: the same counts sent twice would be paid twice.
  if (coinReporting_) {
    reportAgain_ = true;
    return;
  }
  coinReporting_ = true;
  const JObject sent = localCoinRecord_.Copy();
  network_.Req("User.AsyncCoin", sent, true, [this, sent](const RPCResp& resp) {
    coinReporting_ = false;
    if (resp.Success() && resp.Ret["coin"].IsNumber()) {
      // Only what was sent is settled: events counted meanwhile go next time.
      JObject left = ZeroCoinRecord();
      // With 3 wins sent and 5 counted by now, 2 stay; the floor keeps a count from going
      // negative.
      for (const std::string& key : localCoinRecord_.Keys())
        left.Set(key, std::max(0, localCoinRecord_[key].OptInt(0) - sent[key].OptInt(0)));
      SetLocalCoinRecord(left);
      // Comes after the record is reduced: an EventCoinChanged listener that starts a new report
      // must not send the settled counts again.
      TakeServerCoin(resp.Ret, "User.AsyncCoin");
    } else if (resp.Success()) {
      Engine::Log::Error("User.AsyncCoin reply without a coin count");
    }
    // The flag is cleared before the call, or every finished round would start another. After a
    // failure the counts are still whole.
    if (std::exchange(reportAgain_, false)) AsyncCoin();
  });
}

// Spends at once when the coins suffice, so 10 held and a cost of 10 leave 0. Otherwise, outside
// TV mode, a dialog offers a video; declining, or no video being ready, answers false.
void PlayerModule::CostCoin(int cost, Done onDone) {
  if (coin_ >= cost) {
    SetCoin(coin_ - cost);
    if (onDone) onDone(true);
    return;
  }
  if (IClient* client = IClient::Ins(); client && client->Config().TVMode()) {
    CommonTip::Show(LocalizedUtil::t("COIN_NOT_ENOUGH"));
    return;
  }
  auto refuse = [onDone] {
    if (onDone) onDone(false);
  };
  // The usual answers: empty texts would hide both buttons and leave the question open.
  CommonDialog::Confirm(LocalizedUtil::t("MOD_PLAYER_CHECK_COIN"), LocalizedUtil::t("COMMON_DIALOG"),
                        LocalizedUtil::t("MOD_NETWORK_START_2"), [this, cost, onDone, refuse] {
    if (!Ads || !Ads->IsVideoReady()) return refuse();
    // The video's reward pays this spend when it ends.
    cost_ = cost;
    onDone_ = onDone;
    Ads->PlayVideo("Default", [this](const JObject& result) { LocalVideoReward(result); });
  }, refuse);
}

int PlayerModule::PendingCoin() const { return EncryptedPrefs::GetInt(Key("PendingCoin"), 0); }

void PlayerModule::SetPendingCoin(int coin) { EncryptedPrefs::SetInt(Key("PendingCoin"), coin); }

// The amount is noted as pending before the request goes out, so a failed or lost reply leaves it
// for RetryPendingCoin. A grant of 50 is stored first and taken off only when the server's new
// total has been accepted.
void PlayerModule::ChangeCoin(int delay, Done onDone) {
  SetPendingCoin(PendingCoin() + delay);
  JObject param;
  param.Add("delay", delay);
  network_.Req("User.ChangeCoin", param, true, [this, delay, onDone](const RPCResp& resp) {
    const bool ok = resp.Success() && TakeServerCoin(resp.Ret, "User.ChangeCoin");
    if (ok) {
      // Subtracts only this grant: with 50 and 30 both under way, the first success leaves 30
      // pending.
      SetPendingCoin(PendingCoin() - delay);
      CommonTip::Show(LocalizedUtil::t("Get_Some_Money", delay));
    }
    if (onDone) onDone(ok);
  });
}

void PlayerModule::RetryPendingCoin() {
  const int pending = PendingCoin();
  if (pending == 0) return;
  Engine::Log::Info("补发金币 " + std::to_string(pending));
  // ChangeCoin adds the amount back; without the reset, 50 pending would become 100.
  SetPendingCoin(0);
  ChangeCoin(pending, nullptr);
}

void PlayerModule::CDKEY(int coin, Done onDone) {
  if (!network_.IsLogin()) return;
  JObject param;
  param.Add("coin", coin);
  network_.Req("User.GetCdkey", param, true, [this, onDone](const RPCResp& resp) {
    const bool ok = resp.Success() && TakeServerCoin(resp.Ret, "User.GetCdkey");
    if (onDone) onDone(ok);
  });
}

void PlayerModule::RemoveAD() {
  if (!network_.IsLogin()) return;
  network_.Req("User.RemoveAD", JObject(), true, [this](const RPCResp& resp) {
    if (!resp.Success()) return;
    if (Ads) Ads->HideRemovable();
    SetRemovedAD(true);
  });
}

// Amounts from several purchases add up. The flag also marks that a grant is waiting, so one with
// 0 coins is still found by HasPaidGrant.
void PlayerModule::KeepPaidGrant(int coin) {
  EncryptedPrefs::SetInt(Key("PaidCoin"), EncryptedPrefs::GetInt(Key("PaidCoin"), 0) + coin);
  EncryptedPrefs::SetBool(Key("PaidRemoveAD"), true);
}

bool PlayerModule::HasPaidGrant() const { return EncryptedPrefs::GetBool(Key("PaidRemoveAD"), false); }

void PlayerModule::GrantPaid(Done onDone) {
  const int coin = EncryptedPrefs::GetInt(Key("PaidCoin"), 0);
  const bool removeAD = HasPaidGrant();
  // Cleared before anything is sent, so that a second call finds no coins to grant again.
  EncryptedPrefs::SetInt(Key("PaidCoin"), 0);
  EncryptedPrefs::SetBool(Key("PaidRemoveAD"), false);
  if (removeAD && !RemovedAD()) RemoveAD();
  // From here the coins are kept as a pending grant until the server takes them.
  ChangeCoin(coin, std::move(onDone));
}

void PlayerModule::ApplyLogin(const JObject& result) {
  const int heldId = me_->id;
  const int replyId = result["id"].OptInt(heldId);
  // Changed before the steps below, so that their keys belong to the account in the reply; heldId
  // keeps the old one for ApplyEndGame.
  me_->id = replyId;
  SetBamboo(result["bamboo"].OptInt(0));
  BambooTimes = result["bambooTimes"].OptInt(0);
  CoinTimes = result["CoinTimes"].OptInt(0);
  SetRemovedAD(result["removedAD"].OptBool(false));
  if (heldId != replyId && heldId >= 0)
    Engine::Log::Info("账号切换 " + std::to_string(heldId) + " -> " + std::to_string(replyId));
  AsyncCoin();
  // Must precede GrantPaid, which notes its coins as pending: in the other order 100 paid coins
  // would be sent once by GrantPaid and again from here.
  RetryPendingCoin();
  if (HasPaidGrant()) GrantPaid(nullptr);
  ApplyEndGame(heldId, replyId, result["endGame"].GetObject());
  SetCoin(coin_ + result["coinReward"].OptInt(0));
  // Optional, and on top of coinReward: 10 and 5 raise the count by 15 in two steps.
  if (const JToken reward = result["rewardCoin"]; reward.IsNumber()) {
    SetCoin(coin_ + reward.AsInt());
    Engine::Log::Info("额外补偿金币 " + std::to_string(reward.AsInt()));
    network_.Req("User.ClearRewardCoin", nullptr, true, nullptr);
  }
  me_->name = result["name"].OptString(me_->name);
  me_->avatar = result["avatar"];
  SaveMyInfo();
}

// A change between two known accounts takes the server's map as it is, so one player's progress is
// not mixed into another's. For the same account, or a first log-in, the higher value wins per
// key: local a=3 with a reply of a=2, b=1 gives a=3, b=1.
void PlayerModule::ApplyEndGame(int heldId, int replyId, const JObject& reply) {
  if (heldId >= 0 && heldId != replyId) {
    if (reply) {
      unlockedEndGame_ = reply.Copy();
      SaveUnlockedEndGame(false);
    }
    return;
  }
  bool changed = false;
  if (reply) {
    for (const std::string& key : reply.Keys()) {
      const int theirs = reply[key].OptInt(0);
      if (unlockedEndGame_[key].IsNumber() && unlockedEndGame_[key].AsInt() >= theirs) continue;
      unlockedEndGame_.Set(key, theirs);
      changed = true;
    }
  }
  // A first log-in always uploads, so progress made before it reaches the server.
  if (!changed && heldId >= 0) return;
  SaveUnlockedEndGame(false);
  // Sends when the merged map differs from the reply, as when a local 3 beats a 2, or when the
  // reply had no map.
  UploadEndGame(reply);
}

// Uses a plain HTTP post, not the socket; without a positive id, payment support or a
// configuration it answers false at once.
void PlayerModule::GetPayResult(const std::string& httpEntry, Done cb) {
  auto done = [cb](bool ok) {
    if (cb) cb(ok);
  };
  const auto config = OriPlugin::OriGameCenter::OriGameCenter::AppConfig();
  IClient* client = IClient::Ins();
  const bool supportPay = client && client->Config().PaySupported();
  if (me_->id <= 0 || !supportPay || !config) {
    done(false);
    return;
  }
  JObject p;
  p.Add("uid", me_->id);
  p.Add("appId", config->AppID());
  p.Add("pkgType", config->PkgType());
  Engine::WWWForm form;
  form.AddField("A", "Order.GetPayResult");
  form.AddField("P", p.ToString());
  auto onResponse = [this, done](const std::optional<std::string>& error,
                                 std::shared_ptr<Engine::WebRequest> www) {
    try {
      // Failures are thrown so that one handler below logs them and answers false; a reply without
      // a "P" object answers false unlogged.
      if (error) throw std::runtime_error(*error);
      const JObject reply = JObject::OptParse(www->Text(), JObject(nullptr));
      if (!reply) throw std::runtime_error("format error");
      if (reply["E"].IsString()) throw std::runtime_error(reply["E"].AsString());
      const JObject result = reply["P"].GetObject();
      if (!result) return done(false);
      SetBamboo(result["bamboo"].OptInt(bamboo_));
      done(true);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("Order.GetPayResult failed: ") + e.what());
      done(false);
    }
  };
  // Bounded so that a silent server reports a failure instead of never answering.
  OriPlugin::Http::HttpManager::Post(httpEntry, form, std::move(onResponse), {}, kPayResultTimeOut);
}
