#pragma once
// The own player's state: profile, coins, bamboo, the remove-adverts flag,
// the unlocked endgames and the coin events not yet reported to the game
// server. Everything lives in encrypted settings under keys that begin with
// the player's id, and every change is announced.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/BaseModule.h"
#include "client/IPlayerWallet.h"
#include "client/IRewardedAds.h"
#include "core/services/ClientEvent.h"
#include "core/services/IPlayerModule.h"
#include "core/services/PlayerInfo.h"
#include "framework/json/JObject.h"

class INetworkModule;

class PlayerModule : public BaseModule, public IPlayerModule, public IPlayerWallet {
 public:
  using JObject = OriPlugin::Data::Json::JObject;
  using Done = std::function<void(bool)>;

  static constexpr float kPayResultTimeOut = 20;

  static inline ClientEvent EventMineInfoChanged;
  static inline ClientEvent EventCoinChanged;
  static inline ClientEvent EventBambooChanged;

  explicit PlayerModule(INetworkModule& network) : network_(network) {}

  void Init(Action cb) override;
  void Ready() override {}
  void Destroy() override {}

  void ReadMyInfo();
  std::shared_ptr<PlayerInfo> Me() const override { return me_; }
  void SetMe(std::shared_ptr<PlayerInfo> me);
  void SaveMyInfo();

  int Coin() const { return coin_; }
  void SetCoin(int coin);
  int Bamboo() const { return bamboo_; }
  void SetBamboo(int bamboo);
  int BambooTimes = 0;
  int CoinTimes = 0;
  bool RemovedAD() const override;
  void SetRemovedAD(bool removed);

  JObject UnlockedEndGame() override { return unlockedEndGame_; }
  void ReplaceUnlockedEndGame(JObject map) { unlockedEndGame_ = std::move(map); }
  void SaveUnlockedEndGame(bool upload) override;
  // Sends the map unless compare holds exactly the same chapters and values.
  void UploadEndGame(const JObject& compare);

  JObject LocalCoinRecord() const { return localCoinRecord_; }
  void SetLocalCoinRecord(JObject record);
  void AddLocalCoin(const std::string& key);
  // Reports the counted coin events; the server's count replaces the local one.
  void AsyncCoin();

  void CostCoin(int cost, Done onDone);
  // Asks the server for coins. The grant is kept under the player until the
  // server has taken it, and the next log-in retries what is left.
  void ChangeCoin(int delay, Done onDone);
  // Bought coins, through the same kept grant.
  void ChangeCoin(int64_t amount) override { ChangeCoin(static_cast<int>(amount), nullptr); }
  int PendingCoin() const;
  void CDKEY(int coin, Done onDone);
  void RemoveAD();
  // A purchase's coins and the advert removal it buys, kept under the player
  // from the moment they are paid until a log-in grants them.
  void KeepPaidGrant(int coin);
  bool HasPaidGrant() const;
  // Sends the kept grant (the coins even when 0) and forgets it.
  void GrantPaid(Done onDone);

  // Fetches the pay results from the game server's HTTP entry; sets bamboo.
  void GetPayResult(const std::string& httpEntry, Done cb);

  // Advert rewards and the per-player day stamps (Unix seconds).
  int NormalAdTimes();
  void SetNormalAdTimes(int times);
  int64_t LastWatchNormalADTime() const;
  void SetLastWatchNormalADTime(int64_t stamp);
  int64_t LastEnterLoaclEndGameTime() const;
  void SetLastEnterLoaclEndGameTime(int64_t stamp);
  int64_t LastEnterAIGameTime() const;
  void SetLastEnterAIGameTime(int64_t stamp);
  int64_t NextWatchADTimeStamp();
  void SetNextWatchADTimeStamp(int64_t stamp);
  bool ShowVideoAD();
  bool ShowStoreVideoAD();
  bool AddCoinByAd(int reward);
  bool AddCoinByNormalAd(int reward);
  bool AddCoinByLocalAd(int reward);
  bool CheckPoorCoin();
#if GOMOKU_DEBUG_MENU
  // Game-master operations of the debug menu: a debug build's only.
  void GM_Add(int delay);
  void GM_Scorr(int delay);
  void GM_Poor() { SetNormalAdTimes(3); }
#endif

  // The reward dialog of the daily gift: content, single and double texts
  // (empty: no double choice), actions, and how to close it.
  struct WatchAdDialog {
    std::string content, single, twice;
    Action onSingle, onDouble;
  };
  // Opens the gift's dialog; the returned action closes it.
  static inline std::function<Action(WatchAdDialog)> ShowWatchAd;
  // The advert module's rewarded adverts, set by the client.
  IRewardedAds* Ads = nullptr;

  // The log-in reply's part of the player: the id adopted first, then the
  // currencies, coin report, endgames, rewards and profile.
  void ApplyLogin(const JObject& result);

  // A per-player stored key: the held id in decimal, then the name.
  std::string Key(std::string_view name) const;

 private:
  void ApplyEndGame(int heldId, int replyId, const JObject& reply);
  void RetryPendingCoin();
  void StoreVideoReward(const JObject& result);
  void LocalVideoReward(const JObject& result);
  void PoorDayStamp();
  void PoorVideoReward(const JObject& result);
  bool AddCoinByAdKind(int reward, const char* key);
  bool TV() const;
  void SetPendingCoin(int coin);
  bool TakeServerCoin(const OriPlugin::Data::Json::JToken& result, std::string_view action);

  INetworkModule& network_;
  std::shared_ptr<PlayerInfo> me_ = std::make_shared<PlayerInfo>();
  int coin_ = 0;
  int bamboo_ = 0;
  JObject unlockedEndGame_;
  JObject localCoinRecord_;
  bool coinReporting_ = false;  // a "User.AsyncCoin" awaits its reply
  bool reportAgain_ = false;    // asked for meanwhile
  int cost_ = 0;
  Done onDone_;
};
