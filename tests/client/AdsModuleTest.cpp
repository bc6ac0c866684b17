// The advert module against the scriptable host: which kinds reach the host
// with adverts removed and not, the rectangle text of a widget, and the
// house adverts of TV mode against the loopback advert service.
#include "client/AdsModule.h"

#include <functional>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/native/DesktopHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/client/ServiceFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;

// Stands in for the player's wallet. The removed flag is what a module under test sees through its
// wallet getter, so a test flips it before building the module.
class FakeWallet : public IPlayerWallet {
 public:
  bool RemovedAD() const override { return removed; }
  void ChangeCoin(int64_t amount) override { added.push_back(amount); }
  bool removed = false;
  std::vector<int64_t> added;
};

class AdsModuleTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    client = Started();
    Engine::Screen::SetResolution(1280, 720);
  }

  // Builds a fresh module on the running client's bridge and config, so its calls land on the same
  // scriptable host the test inspects. The getter hands out the fixture's own wallet, which means
  // a module must not outlive the fixture.
  AdsModule Module() { return AdsModule(*client->Native, *client->Config, [this] { return &wallet; }); }
  // The logical name of a fake host method "m<id>".
  static std::string NameOf(const std::string& method) {
    // The map runs from name to id, so the reverse lookup searches it: with id 12, "m12" gives the
    // name stored for 12. A method that matches nothing comes back unchanged and shows up raw in a
    // failed comparison.
    for (const auto& [name, id] : NativeModule::funcIdMap)
      if (method == "m" + std::to_string(id)) return name;
    return method;
  }
  size_t Calls(const char* name) const { return host->CallsTo(IdOf(name)).size(); }

  // A widget over the right half of the screen, from top to bottom.
  static Engine::RectTransform* RightHalf() {
    // On the 1280 by 720 screen, a 640 by 720 widget centred at (960, 360) spans x from 640 to
    // 1280 and the full height.
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("AdSlot");
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    rect->SetSizeDelta({640, 720});
    rect->SetLocalPosition({960, 360, 0});
    return rect;
  }

  Client* client = nullptr;
  FakeWallet wallet;
};

TEST_F(AdsModuleTest, RemovalDropsOnlyBannersInterstitialsAndFloatingAdverts) {
  for (const bool removed : {false, true}) {
    wallet.removed = removed;
    AdsModule ads = Module();
    Engine::RectTransform* slot = RightHalf();
    // Start-up has already made host calls, so only those from this index on are compared.
    const size_t before = host->Calls().size();
    bool started = false;
    // The host answers this request at once, so the started flag shows whether the interstitial
    // request really went out.
    host->Script(IdOf("showInterAds"), FakeNativeHost::Reply(FakeNativeHost::When::Now));
    ads.ShowBanner("");
    ads.HideBanner();
    ads.ShowInter("tool1", [&](const JObject&) { started = true; }, nullptr);
    ads.ShowFloat(slot, nullptr, "");
    ads.HideFloat();
    ads.ShowVideo("Default", nullptr, nullptr);
    ads.IsVideoReady("");
    ads.ShowNative(slot, nullptr, "");
    ads.HideNative();
    // Gives answers that are still queued a chance to be delivered before the flag is read.
    Frames(2);
    std::vector<std::string> called;
    for (size_t i = before; i < host->Calls().size(); ++i) called.push_back(NameOf(host->Calls()[i].method));
    const std::vector<std::string> always = {"showVideoAds", "isVideoAdsReady", "showNativeAds", "hideNativeAds"};
    // The kinds that removal silences are called first above and the others last, so appending the
    // second list to this one gives the exact call order. The comparison therefore checks order as
    // well as presence.
    std::vector<std::string> expected = {"showBannerAds", "hideBannerAds", "showInterAds", "showFloatAds",
                                         "hideFloatAds"};
    if (removed) expected.clear();
    expected.insert(expected.end(), always.begin(), always.end());
    EXPECT_EQ(called, expected) << "removed " << removed;
    // With adverts removed the start callback stays silent; it is not called as a substitute for
    // the advert.
    EXPECT_EQ(started, !removed);
  }
}

TEST_F(AdsModuleTest, ARectangleTextIsScreenFractionsFromTheTop) {
  // The parts are left, top, width and height: 640/1280 = 0.5, 0, 640/1280 = 0.5 and 720/720 = 1.
  EXPECT_EQ(AdsModule::GetCornerInfo(*RightHalf(), nullptr), "0.5|0|0.5|1");

  AdsModule ads = Module();
  ads.ShowNative(RightHalf(), nullptr, "slot");
  const auto calls = host->CallsTo(IdOf("showNativeAds"));
  ASSERT_EQ(calls.size(), 1u);
  // The host takes the slot name first and the rectangle second, the reverse of their order in
  // ShowNative.
  EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "slot");
  EXPECT_EQ(std::get<std::string>(calls[0].args.at(1)), "0.5|0|0.5|1");
}

TEST_F(AdsModuleTest, AMissingWidgetIsLoggedAndReachesNoHost) {
  // With adverts removed ShowFloat would not reach the host anyway, yet its error is still
  // expected. The widget check must therefore not be hidden behind the removal check.
  wallet.removed = true;
  AdsModule ads = Module();
  Engine::LogCapture log;
  ads.ShowFloat(nullptr, nullptr, "");
  ads.ShowNative(nullptr, nullptr, "");
  ads.ShowBox(nullptr, nullptr, "");
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[AdModule]:ShowFloat Rect is NULL"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[AdModule]:ShowNative Rect is NULL"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[AdModule]:ShowBox Rect is NULL"));
  EXPECT_EQ(Calls("showFloatAds") + Calls("showNativeAds") + Calls("showBoxAds"), 0u);
}

TEST_F(AdsModuleTest, InitCallsBackBeforeTheHostsAdvertsStart) {
  AdsModule ads = Module();
  // Sampled inside the callback: a count equal to the earlier one shows that initAds had not gone
  // out when the callback ran. Comparing against a baseline keeps any initAds sent by the running
  // client out of the result.
  size_t initAdsBefore = 0;
  const size_t before = Calls("initAds");
  ads.Init([&] { initAdsBefore = Calls("initAds"); });
  EXPECT_EQ(initAdsBefore, before);
  EXPECT_EQ(Calls("initAds"), before + 1);
}

TEST_F(AdsModuleTest, HouseAdvertsServeOnlyInTVMode) {
  server.Route("/api/Adv/get_adv", Json(R"({"code":1,"data":{"id":3,"type":1,"url":"u","img":""}})"));
  AdsModule phone = Module();
  phone.Ready();
  std::optional<bool> reward;
  // Outside TV mode the request is dropped without an answer: no dialog opens and the reward
  // callback is not called, not even with false. Readiness is nevertheless reported as true.
  phone.ShowKibuAd([&](bool r) { reward = r; });
  EXPECT_EQ(phone.Kibu(), nullptr);
  EXPECT_FALSE(reward.has_value());
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(phone.IsKibuAdReady());

  // Must be set before the second module is readied, because Ready is what fetches the first house
  // advert.
  client->Config->tvMode = true;
  AdsModule tv = Module();
  tv.Ready();
  ASSERT_TRUE(PumpUntil([&] { return tv.KibuAdInfo() != nullptr; }));
  tv.ShowKibuAd(nullptr);
  EXPECT_EQ(dialogs, 1);  // the current advert, at once
  // Still one request: the dialog used the advert fetched by Ready.
  EXPECT_EQ(server.Hits("/api/Adv/get_adv"), 1);

  // A rewarded advert is spent, so the next show has to fetch another. The waiting indicator is up
  // during that fetch and drops when the second dialog opens, and the replacement starts out
  // unrewarded.
  tv.KibuAdInfo()->IsRewarded = true;
  tv.ShowKibuAd(nullptr);
  EXPECT_EQ(waiting, 1);
  ASSERT_TRUE(PumpUntil([&] { return dialogs == 2; }));
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(server.Hits("/api/Adv/get_adv"), 2);
  EXPECT_FALSE(tv.KibuAdInfo()->IsRewarded);
}

TEST_F(AdsModuleTest, AHouseAdvertThatCannotBeFetchedHidesTheIndicatorAndTells) {
  // Time is driven by hand, so the time-out below is reached through ticks rather than by really
  // waiting.
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  LocalHttpServer::Response stall;
  stall.neverAnswer = true;
  server.Route("/api/Adv/get_adv", stall);
  client->Config->tvMode = true;
  AdsModule tv = Module();
  tv.Ready();
  std::optional<bool> reward;
  tv.ShowKibuAd([&](bool r) { reward = r; });
  EXPECT_EQ(waiting, 1);
  // Two requests are expected, one from Ready and one from the show that found no advert to use.
  // Neither gets an answer.
  ASSERT_TRUE(PumpUntil([&] { return server.Hits("/api/Adv/get_adv") == 2; }));
  // Each tick is one second, so the time-out has to arrive within 21 of them. The loop tests
  // whether an answer exists, not its value, so a reward of false ends it too.
  for (int i = 0; i < 21 && !reward; ++i) Engine::Runtime::Tick(1);
  EXPECT_EQ(reward, false);
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(tips, std::vector<std::string>{"TimeOut"});
  EXPECT_EQ(dialogs, 0);
}

class AdsDesktopTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // The hosts and the bridge's static state are cleared after the base set-up and before the
    // client starts, so that the client binds to the desktop host.
    Engine::NativeHosts::Reset();
    NativeModule::Reset();
    Engine::DesktopHost::Install();
    client = Started(false);
  }
  Client* client = nullptr;
};

TEST_F(AdsDesktopTest, TheDesktopHostAnswersThatItHasNoAdverts) {
  FakeWallet wallet;
  AdsModule ads(*client->Native, *client->Config, [&] { return &wallet; });
  EXPECT_FALSE(ads.IsVideoReady(""));
  std::optional<bool> watched;
  // A null answer and an answer whose Status is false or absent both count as not watched. The
  // optional tells "answered false" from "not answered yet", which is what the pump below waits
  // on.
  ads.ShowVideo("Default", nullptr,
                [&](const JObject& answer) { watched = answer ? answer["Status"].OptBool(false) : false; });
  ads.ShowBanner("");
  ASSERT_TRUE(PumpUntil([&] { return watched.has_value(); }));
  EXPECT_FALSE(*watched);
}

}  // namespace
}  // namespace Gomoku::Test
