// Advert rewards, the day stamps that limit them and the pay results.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <optional>

#include "client/IRewardedAds.h"
#include "client/PlayerModule.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/PlayerFixture.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/LocalHttpServer.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;

// Tests how the player earns coins from adverts and learns of payments. The first fixture puts a
// hand-moved clock and a fake advert source under the player module: the fake keeps each callback,
// so a test decides when a video ends and whether it was watched. The second starts a whole client
// and lets a scripted host answer the advert calls. The third points the pay request at a loopback
// HTTP server and pumps frames until the callback has run.
class FakeRewardedAds : public IRewardedAds {
 public:
  bool IsVideoReady() const override { return videoReady; }
  void PlayVideo(const std::string& placement, std::function<void(const JObject&)> onEnd) override {
    played.push_back(placement);
    pending = std::move(onEnd);
  }
  bool IsKibuAdReady() const override { return kibuReady; }
  void ShowKibuAd(std::function<void()> onReward) override { kibuReward = std::move(onReward); }
  void HideRemovable() override {
    ++hidden;
    if (onHide) onHide();
  }

  // Ends the running video as the host would, with the outcome under "Status". The callback is
  // moved out of pending before it runs, so one that starts another video can store its own there.
  // PlayVideo must have come first, as calling an empty std::function throws.
  void End(bool watched) {
    JObject result;
    result.Add("Status", watched);
    auto onEnd = std::move(pending);
    onEnd(result);
  }

  bool videoReady = true;
  bool kibuReady = false;
  std::vector<std::string> played;
  std::function<void(const JObject&)> pending;
  std::function<void()> kibuReward;
  int hidden = 0;
  std::function<void()> onHide;
};

// A local moment of 10 March 2026.
int64_t LocalAt(int hour, int minute, int second = 0) {
  std::tm tm{};
  // Years count from 1900 and months from 0, so 126 and 2 give March 2026.
  tm.tm_year = 126;
  tm.tm_mon = 2;
  tm.tm_mday = 10;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // A negative value lets mktime work out daylight saving itself, so the hour stays the local one
  // in whatever time zone the tests run.
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

class PlayerRewardsTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // The clock goes in before Start, so that stamps taken while the player is set up already read
    // 10:00 and not the real time.
    Engine::Time::SetClock(clock);
    Start().Ads = &ads;
  }
  void TearDown() override {
    // The clock is shared by the whole process, so the real one goes back for the tests that
    // follow.
    Engine::Time::SetClock(std::make_shared<Engine::SystemClock>());
    PlayerFixture::TearDown();
  }
  void SetNow(int64_t seconds) { clock->SetUnixMilliseconds(seconds * 1000); }

  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>(LocalAt(10, 0) * 1000);
  FakeRewardedAds ads;
  FakeCommonTip tip;
  FakeCommonDialog dialog;
};

TEST_F(PlayerRewardsTest, TheFreeVideoWaitsFiveMinutesAfterAWatchedOne) {
  EXPECT_FALSE(player->ShowStoreVideoAD());  // the first read stores now
  EXPECT_EQ(Prefs::GetLong("-1LastWatchStoreTime", 0), LocalAt(10, 0));
  ASSERT_TRUE(player->ShowVideoAD());
  ASSERT_EQ(dialog.asked.size(), 1u);
  dialog.asked[0].confirmAction();
  ASSERT_EQ(ads.played, std::vector<std::string>{"Default"});
  ads.End(false);  // not watched: no reward, no stamp
  EXPECT_EQ(player->Coin(), 0);
  // The stored stamp itself is still too early for the store video: refused at 10:00:00, it plays
  // at 10:00:01.
  SetNow(LocalAt(10, 0, 1));
  ASSERT_TRUE(player->ShowStoreVideoAD());
  ads.End(true);
  EXPECT_EQ(player->Coin(), 2500);
  EXPECT_EQ(player->LocalCoinRecord()["AD_Store"].AsInt(), 1);
  EXPECT_EQ(tip.texts, std::vector<std::string>{"Get_Some_Money"});
  ASSERT_EQ(client.analytics.events.size(), 1u);
  EXPECT_EQ(client.analytics.events[0].first, "获取铜币");
  // The reward came at 10:00:01, so the wait runs to 10:05:01: 10:05:00 is too soon for both ways
  // in, and 10:05:02 is past it.
  SetNow(LocalAt(10, 5, 0));
  EXPECT_FALSE(player->ShowVideoAD());
  EXPECT_FALSE(player->ShowStoreVideoAD());
  SetNow(LocalAt(10, 5, 2));
  EXPECT_TRUE(player->ShowStoreVideoAD());
}

TEST_F(PlayerRewardsTest, ThePoorGiftCountsDownForTheDayAndComesBackAfterMidnight) {
  PlayerModule::WatchAdDialog shown;
  int closed = 0;
  // The hook is static and captures this test's locals by reference, so it is cleared at the end
  // of the test. The function it returns is the one that closes the dialog.
  PlayerModule::ShowWatchAd = [&](PlayerModule::WatchAdDialog d) {
    shown = std::move(d);
    return [&] { ++closed; };
  };
  client.network.isLogin = true;
  ASSERT_TRUE(player->CheckPoorCoin());
  EXPECT_EQ(shown.twice, "WatchAdDialog_Double");
  shown.onDouble();
  ads.End(true);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(player->Coin(), 5000);
  EXPECT_EQ(tip.texts.size(), 1u);
  EXPECT_EQ(CallsOf("User.AsyncCoin").size(), 1u);
  // One of the day's three gifts is used, and the stamp is the last second of the day, not the
  // moment of watching.
  EXPECT_EQ(player->NormalAdTimes(), 2);
  EXPECT_EQ(player->LastWatchNormalADTime(), LocalAt(23, 59, 59));

  player->SetNormalAdTimes(0);
  EXPECT_FALSE(player->CheckPoorCoin());
  // One second after 23:59:59 is midnight, and the count set to 0 above reads 3 again.
  SetNow(LocalAt(23, 59, 59) + 1);
  EXPECT_EQ(player->NormalAdTimes(), 3);
  PlayerModule::ShowWatchAd = nullptr;
}

TEST_F(PlayerRewardsTest, AShortSpendIsPaidByAWatchedVideoOrRefused) {
  player->SetCoin(150);
  // Starts as the opposite of the expected answer, so a callback that is not called fails the test
  // too.
  bool result = true;
  ads.videoReady = false;
  player->CostCoin(200, [&](bool ok) { result = ok; });
  // Both answers stand on the offer: without them it could not be closed.
  EXPECT_FALSE(dialog.asked.back().confirmText.empty());
  EXPECT_FALSE(dialog.asked.back().cancelText.empty());
  dialog.asked.back().confirmAction();
  EXPECT_FALSE(result);
  EXPECT_EQ(player->Coin(), 150);

  // With a video ready the same offer succeeds: 150 coins end as 550, a net gain of 400, and the
  // callback hears true.
  ads.videoReady = true;
  result = false;
  player->CostCoin(200, [&](bool ok) { result = ok; });
  dialog.asked.back().confirmAction();
  ads.End(true);
  EXPECT_TRUE(result);
  EXPECT_EQ(player->Coin(), 550);
  EXPECT_EQ(player->LocalCoinRecord()["AD_Local"].AsInt(), 1);
}

TEST_F(PlayerRewardsTest, UnreadableStampsCountAsNever) {
  // Text that is no number reads as 0 instead of failing.
  Prefs::SetString("-1LastEnterAIGameTime", "soon");
  EXPECT_EQ(player->LastEnterAIGameTime(), 0);
  player->SetLastEnterLoaclEndGameTime(LocalAt(23, 59, 59));
  // The stamp is kept as decimal text. The key must stay as spelled, without the "Time" that ends
  // the other one, or stamps already saved would not be found.
  EXPECT_EQ(Prefs::GetString("-1LastEnterLoaclEndGame", ""), std::to_string(LocalAt(23, 59, 59)));
}

// The adverts come down while the flag is still off: once it is on, the
// advert module would skip the hide calls.
TEST_F(PlayerRewardsTest, ABoughtRemovalHidesTheShownAdvertsBeforeTheFlagIsSet) {
  client.network.isLogin = true;
  player->RemoveAD();
  Fail(*CallsOf("User.RemoveAD").at(0), "refused");
  EXPECT_EQ(ads.hidden, 0);
  EXPECT_FALSE(player->RemovedAD());

  // Empty until the adverts are hidden, so the check below tells "hidden while the flag was off"
  // from "not hidden at all".
  std::optional<bool> removedWhenHidden;
  ads.onHide = [&] { removedWhenHidden = player->RemovedAD(); };
  player->RemoveAD();
  // Index 1, because the refused request is still first in the list.
  Succeed(*CallsOf("User.RemoveAD").at(1), "{}");
  EXPECT_EQ(ads.hidden, 1);
  EXPECT_EQ(removedWhenHidden, false);
  EXPECT_TRUE(player->RemovedAD());
}

// The player module's adverts on a started client are the advert module's,
// through the scriptable host.
class StartedRewardsTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    host->Script(IdOf("isVideoAdsReady"), FakeNativeHost::Reply::Returns(true));
    FakeNativeHost::Reply watched(FakeNativeHost::When::Now, R"({"Status":true})");
    watched.callbackArg = 2;  // the end callback; the first is the start's
    host->Script(IdOf("showVideoAds"), watched);
    client = Start();
    Frames(2);
    ASSERT_TRUE(Client::IsInited());
  }
  void TearDown() override {
    client->Destroy();
    Frames(1);
    ClientTest::TearDown();
  }
  std::vector<std::string> Placements(const char* method) const {
    std::vector<std::string> placements;
    for (const auto& call : host->CallsTo(IdOf(method))) placements.push_back(std::get<std::string>(call.args.at(0)));
    return placements;
  }

  Client* client = nullptr;
  FakeCommonTip tip;
  FakeAudioManager audio;
};

TEST_F(StartedRewardsTest, AWatchedStoreVideoPaysItsReward) {
  PlayerModule& player = *client->Player;
  ASSERT_NE(player.Ads, nullptr);
  // A stamp one second after the epoch is long past. Without it the first read would store the
  // present time and refuse the video.
  player.SetNextWatchADTimeStamp(1);
  ASSERT_TRUE(player.ShowStoreVideoAD());
  EXPECT_EQ(Placements("isVideoAdsReady"), std::vector<std::string>{""});
  EXPECT_EQ(Placements("showVideoAds"), std::vector<std::string>{"Default"});
  Frames(2);  // the host's answer runs a frame later
  EXPECT_EQ(player.Coin(), 2500);
  EXPECT_EQ(player.LocalCoinRecord()["AD_Store"].AsInt(), 1);
  EXPECT_EQ(tip.texts, std::vector<std::string>{"Get_Some_Money"});
  EXPECT_EQ(audio.videoEnds, 1);  // the music held for the video plays again
}

TEST_F(StartedRewardsTest, TheAdvertModuleReadsTheRemovalFromThePlayer) {
  PlayerModule& player = *client->Player;
  player.Ads->HideRemovable();
  for (const char* hide : {"hideBannerAds", "hideFloatAds", "hideNativeAds"})
    EXPECT_EQ(host->CallsTo(IdOf(hide)).size(), 1u) << hide;
  // Of the two banner requests only the one made before the flag was set reaches the host.
  client->Ads->ShowBanner("");
  player.SetRemovedAD(true);
  client->Ads->ShowBanner("");
  EXPECT_EQ(host->CallsTo(IdOf("showBannerAds")).size(), 1u);
}

class PayResultTest : public ClientTest {
 protected:
  void TearDown() override {
    // A test that has not called Started has no client to destroy.
    if (client) client->Destroy();
    Frames(1);
    ClientTest::TearDown();
  }
  // The client started as player 7 with pay results switched on.
  PlayerModule& Started() {
    host->Script(IdOf("init"), FakeNativeHost::Reply(FakeNativeHost::When::Now,
                                                     R"({"Config":{"GameServerURL":"ws://127.0.0.1:9/","SupportPay":true}})"));
    // The saved player must be in place before Start, since the client takes its id from there.
    OriPlugin::Security::EncryptedPrefs::SetString("PlayerInfo", R"({"id":7,"name":"me","avatar":1})");
    client = Start();
    Frames(2);
    return *client->Player;
  }
  // Runs one request to its end. If the pumping gives up first the result stays empty, which
  // equals neither true nor false and so fails either expectation.
  std::optional<bool> Fetch(PlayerModule& player) {
    std::optional<bool> result;
    player.GetPayResult(http.Url("/http"), [&](bool ok) { result = ok; });
    PumpUntil([] { Frames(1); }, [&] { return result.has_value(); });
    return result;
  }
  LocalHttpServer http;
  Client* client = nullptr;
};

TEST_F(PayResultTest, TheFormCarriesTheOrderActionAndTheReplySetsBamboo) {
  PlayerModule& player = Started();
  player.SetBamboo(4);
  http.Route("/http", {.body = R"({"P": {}})"});
  EXPECT_EQ(Fetch(player), true);
  EXPECT_EQ(player.Bamboo(), 4);
  const auto sent = http.Requests("/http").at(0);
  EXPECT_EQ(sent.FormField("A"), "Order.GetPayResult");
  EXPECT_EQ(JObject::Parse(*sent.FormField("P"))["uid"].AsInt(), 7);
  // The count in the reply replaces the old one: 9, not 4 + 9. The earlier reply without a count
  // left the 4 alone.
  http.Route("/http", {.body = R"({"P": {"bamboo": 9}})"});
  EXPECT_EQ(Fetch(player), true);
  EXPECT_EQ(player.Bamboo(), 9);
}

TEST_F(PayResultTest, ErrorsAndBadBodiesAreFailures) {
  PlayerModule& player = Started();
  Engine::LogCapture log;
  // The last body is valid JSON but has neither "E" nor "P", and that counts as a failure as well.
  for (const char* body : {R"({"E": "no order"})", "not json", "{}"}) {
    http.Route("/http", {.body = body});
    EXPECT_EQ(Fetch(player), false) << body;
  }
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Order.GetPayResult failed: no order"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Order.GetPayResult failed: format error"));
  http.Route("/http", {.status = 500});
  EXPECT_EQ(Fetch(player), false);
}

TEST_F(PayResultTest, TheHttpEntryFollowsTheLinksScheme) {
  Started();
  EXPECT_EQ(client->Network->HttpEntry(), "http://127.0.0.1:9/http");
  // The entry follows the link's current address: wss turns into https as ws did into http, and
  // host and port are kept.
  client->Network->Ws()->URL = "wss://game.example:10010/";
  EXPECT_EQ(client->Network->HttpEntry(), "https://game.example:10010/http");
}

}  // namespace
}  // namespace Gomoku::Test
