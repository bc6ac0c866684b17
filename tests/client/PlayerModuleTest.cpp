/*
 * Tests how player records are read and how PlayerModule keeps coins, end-game progress and
 * profile in step with the server. Most tests fill the settings store, start the module, pass a
 * log-in reply to ApplyLogin and then check the recorded calls and the stored values. Stored keys
 * begin with the player id, which is -1 before the first log-in, so the id in force decides where
 * a value is kept.
 */
#include "client/PlayerModule.h"

#include <gtest/gtest.h>

#include "core/services/PlayerInfo.h"
#include "engine/Log.h"
#include "tests/client/PlayerFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;

TEST(PlayerInfoTest, RecordsReadLenientlyAndWriteFiveMembers) {
  PlayerInfo read(JObject::Parse(R"({"id": 7, "name": "a", "avatar": 3})"));
  EXPECT_EQ(read.ToJson().ToString(), R"({"id":7,"name":"a","avatar":3,"rScore":null,"nScore":null})");
  PlayerInfo noId(JObject::Parse(R"({"rScore": "12", "nScore": 5})"));
  // A missing id reads as -1, whereas a default record has 0. A score given as text is not
  // converted: "12" leaves rScore empty.
  EXPECT_EQ(noId.id, -1);
  EXPECT_FALSE(noId.rScore.has_value());
  EXPECT_EQ(noId.nScore, 5);
  EXPECT_EQ(PlayerInfo().id, 0);
}

TEST(PlayerInfoTest, RatesAreWholePercentagesOfCountedGames) {
  struct Case {
    const char* json;
    int total;
    float winRate;
    float escapeRate;
  };
  // Escapes are not part of the total. With 1 win, 2 losses and 1 escape the total is 3, and both
  // rates are 1 of 3, cut to 33. Two wins of 3 give 66, not 67. With no counted games the rates
  // are 0, so nothing is divided by zero.
  for (const Case& c : {Case{R"({"escape": 4})", 0, 0, 0}, Case{R"({"win": 1, "lose": 2, "escape": 1})", 3, 33, 33},
                        Case{R"({"win": 2, "draw": 1})", 3, 66, 0}}) {
    FullPlayerInfo full(JObject::Parse(c.json));
    EXPECT_EQ(full.TotalGame(), c.total) << c.json;
    EXPECT_EQ(full.WinRate(), c.winRate) << c.json;
    EXPECT_EQ(full.EscapeRate(), c.escapeRate) << c.json;
  }
  FullPlayerInfo flags(JObject::Parse(R"({"friend": true, "status": true, "fans": 9, "rankIndex": 4})"));
  EXPECT_TRUE(flags.isFriend && flags.status && !flags.follow);
  EXPECT_EQ(flags.fans, 9);
  EXPECT_EQ(flags.rankIndex, 4);
}

using PlayerModuleTest = PlayerFixture;

TEST_F(PlayerModuleTest, FirstStartStoresTheNewProfileAtOnce) {
  int changes = 0;
  client.events.Register(PlayerModule::EventMineInfoChanged, [&](const ClientEvent&, const ClientEvent::Args&) { ++changes; });
  PlayerModule& p = Start();
  EXPECT_EQ(Prefs::GetString("PlayerInfo", ""), R"({"id":-1,"name":"MOD_PLAYER_READ_MINE","avatar":2,"rScore":0,"nScore":0})");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(p.Coin(), 0);
  EXPECT_EQ(p.UnlockedEndGame().Count(), 0);
  EXPECT_EQ(p.LocalCoinRecord().ToString(), R"({"win":0,"undo":0,"hint":0,"unlock":0,"AD":0,"AD_Store":0,"AD_Local":0})");
}

TEST_F(PlayerModuleTest, StoredImageAvatarComesBackAsTheDefaultPicture) {
  // Holds three values that cannot be taken over as they are: an image address as avatar, which
  // becomes picture 2, a null rScore, which becomes 0, and below it an end-game map stored as an
  // array, which becomes an empty map.
  Prefs::SetString("PlayerInfo", R"({"id":7,"name":"n","avatar":"http://a/b.png","rScore":null,"nScore":3})");
  Prefs::SetInt("7Coin", 120);
  Prefs::SetString("7EndGame", "[1]");
  PlayerModule& p = Start();
  EXPECT_EQ(p.Me()->avatar.AsInt(), 2);
  EXPECT_EQ(p.Me()->rScore, 0);
  EXPECT_EQ(p.Coin(), 120);
  EXPECT_EQ(p.UnlockedEndGame().ToString(), "{}");
}

TEST_F(PlayerModuleTest, CoinChangesAreStoredAndAnnouncedOnlyWhenTheyChange) {
  PlayerModule& p = Start();
  int changes = 0;
  client.events.Register(PlayerModule::EventCoinChanged, [&](const ClientEvent&, const ClientEvent::Args&) { ++changes; });
  // The count is already 0, so setting it again raises no event.
  p.SetCoin(0);
  EXPECT_EQ(changes, 0);
  p.SetCoin(250);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Prefs::GetInt("-1Coin", 0), 250);
  bool done = false;
  // Without a log-in the cost is taken from the local count and the callback runs at once: 250 -
  // 200 = 50.
  p.CostCoin(200, [&](bool ok) { done = ok; });
  EXPECT_TRUE(done);
  EXPECT_EQ(p.Coin(), 50);
}

TEST_F(PlayerModuleTest, UploadEndGameSkipsAnEqualMapAndSendsTheWholeLocalOne) {
  client.network.isLogin = true;
  PlayerModule& p = Start();
  p.UnlockedEndGame().Set("1", 5);
  p.UnlockedEndGame().Set("2", 3);
  // The same entries in another order count as equal, so nothing is sent. In the next call one
  // value differs, 2 against 3, and the whole local map goes out.
  p.UploadEndGame(JObject::Parse(R"({"2": 3, "1": 5})"));
  EXPECT_TRUE(CallsOf("User.UploadEndGame").empty());
  p.UploadEndGame(JObject::Parse(R"({"1": 5, "2": 2})"));
  ASSERT_EQ(CallsOf("User.UploadEndGame").size(), 1u);
  EXPECT_EQ(CallsOf("User.UploadEndGame")[0]->param.ToString(), R"({"info":{"1":5,"2":3}})");
  client.network.isLogin = false;
  p.UploadEndGame(nullptr);
  EXPECT_EQ(CallsOf("User.UploadEndGame").size(), 1u);
}

TEST_F(PlayerModuleTest, OfflineCoinEventsReachTheServerOnceEvenWhenCountedInFlight) {
  // Counted before any log-in, in an earlier run.
  Prefs::SetString("-1LocalCoinRecord", R"({"win":2,"undo":0,"hint":0,"unlock":0,"AD":1,"AD_Store":0,"AD_Local":0})");
  PlayerModule& p = Start();
  client.network.isLogin = true;
  // The log-in moves the record counted under -1 to player 7 and reports it straight away.
  p.ApplyLogin(JObject::Parse(R"({"token": "t", "id": 7, "name": "me", "avatar": 1, "coin": 99})"));
  auto reports = CallsOf("User.AsyncCoin");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]->param["win"].AsInt(), 2);
  EXPECT_EQ(reports[0]->param["AD"].AsInt(), 1);
  EXPECT_TRUE(reports[0]->block);
  p.AddLocalCoin("AD");  // while the report is on its way
  p.AsyncCoin();         // waits for the report in flight
  EXPECT_EQ(CallsOf("User.AsyncCoin").size(), 1u);
  // The reply takes off just what was reported. The record held win 2 and AD 2 by then and the
  // report win 2 and AD 1, which leaves win 0 and AD 1. Clearing the whole record would lose the
  // event counted in flight.
  Succeed(*reports[0], R"({"coin": 5000})");
  // Then the later event goes alone.
  ASSERT_EQ(CallsOf("User.AsyncCoin").size(), 2u);
  EXPECT_EQ(CallsOf("User.AsyncCoin")[1]->param["win"].AsInt(), 0);
  EXPECT_EQ(CallsOf("User.AsyncCoin")[1]->param["AD"].AsInt(), 1);
  EXPECT_EQ(p.Coin(), 5000);
  EXPECT_EQ(p.LocalCoinRecord()["win"].AsInt(), 0);
  EXPECT_EQ(p.LocalCoinRecord()["AD"].AsInt(), 1);
  EXPECT_EQ(JObject::Parse(Prefs::GetString("7LocalCoinRecord", ""))["AD"].AsInt(), 1);
  EXPECT_EQ(Prefs::GetInt("7Coin", 0), 5000);

  // A refused report and a reply without a count change nothing.
  Fail(*CallsOf("User.AsyncCoin")[1], "busy");
  // The refusal ended the report in flight, so a new one can go out, and the unreported event is
  // still there to send.
  p.AsyncCoin();
  Succeed(*CallsOf("User.AsyncCoin")[2], "{}");
  EXPECT_EQ(p.LocalCoinRecord()["AD"].AsInt(), 1);
  EXPECT_EQ(p.Coin(), 5000);
}

TEST_F(PlayerModuleTest, FirstLogInMergesLocalProgressUnderTheNewIdAndUploadsIt) {
  PlayerModule& p = Start();
  p.UnlockedEndGame().Set("1", 3);
  p.UnlockedEndGame().Set("2", 4);
  p.SaveUnlockedEndGame(false);
  client.network.isLogin = true;
  // Entry 1 takes the server's 6 over the local 3, and entry 2 exists only locally and is kept.
  // The merged map then differs from the server's, which is why it is uploaded.
  p.ApplyLogin(JObject::Parse(R"({"token": "t", "id": 9, "name": "n", "avatar": "http://x", "endGame": {"1": 6}})"));
  EXPECT_EQ(p.UnlockedEndGame().ToString(), R"({"1":6,"2":4})");
  EXPECT_EQ(Prefs::GetString("9EndGame", ""), R"({"1":6,"2":4})");
  ASSERT_EQ(CallsOf("User.UploadEndGame").size(), 1u);
  EXPECT_EQ(p.Me()->id, 9);
  EXPECT_EQ(p.Me()->avatar.AsString(), "http://x");
  EXPECT_EQ(JObject::Parse(Prefs::GetString("PlayerInfo", ""))["id"].AsInt(), 9);
}

TEST_F(PlayerModuleTest, AccountSwitchTakesTheServerMapAndLeavesTheOldKeys) {
  Prefs::SetString("PlayerInfo", R"({"id":7,"name":"a","avatar":1,"rScore":0,"nScore":0})");
  Prefs::SetString("7EndGame", R"({"1":5,"3":2})");
  Prefs::SetInt("7Coin", 300);
  PlayerModule& p = Start();
  client.network.isLogin = true;
  Engine::LogCapture log;
  // Going from player 7 to player 8 is an account switch, so the local map is replaced and not
  // merged, and nothing is uploaded. The reply has no coin count, so the 300 in hand goes on and
  // both rewards are added: 300 + 10 + 5 = 315.
  p.ApplyLogin(JObject::Parse(R"({"token": "t", "id": 8, "name": "b", "avatar": 2, "endGame": {"1": 2},
                                 "bamboo": 4, "removedAD": true, "coinReward": 10, "rewardCoin": 5})"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "账号切换 7 -> 8"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "额外补偿金币 5"));
  EXPECT_EQ(p.UnlockedEndGame().ToString(), R"({"1":2})");
  EXPECT_EQ(Prefs::GetString("8EndGame", ""), R"({"1":2})");
  EXPECT_EQ(Prefs::GetString("7EndGame", ""), R"({"1":5,"3":2})");
  EXPECT_EQ(Prefs::GetInt("7Coin", 0), 300);
  EXPECT_EQ(p.Coin(), 315);
  EXPECT_EQ(Prefs::GetInt("8Coin", 0), 315);
  EXPECT_EQ(Prefs::GetInt("8Bamboo", 0), 4);
  EXPECT_TRUE(p.RemovedAD());
  // Tells the server that the reward has been taken.
  EXPECT_EQ(CallsOf("User.ClearRewardCoin").size(), 1u);
  EXPECT_TRUE(CallsOf("User.UploadEndGame").empty());
}

TEST_F(PlayerModuleTest, ACoinGrantIsKeptUntilTheServerTakesItAndRetriedAtLogIn) {
  PlayerModule& p = Start();
  p.ApplyLogin(JObject::Parse(R"({"token": "t", "id": 7, "name": "me", "avatar": 1})"));
  bool result = true;
  p.ChangeCoin(6000, [&](bool ok) { result = ok; });
  // The grant stays pending after the failure, although the caller has already been told false.
  Fail(*CallsOf("User.ChangeCoin")[0], "与服务器的连接已断开");
  EXPECT_FALSE(result);
  EXPECT_EQ(p.PendingCoin(), 6000);

  client.network.isLogin = true;
  // This log-in sends the pending 6000 again. Success clears it and adopts the server's 6100 as
  // the count, so the third log-in sends no further grant.
  p.ApplyLogin(JObject::Parse(R"({"token": "t", "id": 7, "name": "me", "avatar": 1})"));
  auto grants = CallsOf("User.ChangeCoin");
  ASSERT_EQ(grants.size(), 2u);
  EXPECT_EQ(grants[1]->param["delay"].AsInt(), 6000);
  Succeed(*grants[1], R"({"coin": 6100})");
  EXPECT_EQ(p.PendingCoin(), 0);
  EXPECT_EQ(p.Coin(), 6100);
  p.ApplyLogin(JObject::Parse(R"({"token": "t", "id": 7, "name": "me", "avatar": 1})"));
  EXPECT_EQ(CallsOf("User.ChangeCoin").size(), 2u);
}

}  // namespace
}  // namespace Gomoku::Test
