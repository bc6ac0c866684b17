// House adverts against the loopback advert service: the fetch and its
// failures, the stalled service timing out, the hide window on a chosen
// clock, pictures cached by id with their QR code, and the reward claim.
#include "client/KibuAds.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/AtomicFile.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "tests/client/ServiceFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JArray;

constexpr const char* kAdPath = "/api/Adv/get_adv";
constexpr const char* kRewardPath = "/api/Adv/get_adv_reward";

// The text is pasted in without escaping, so img must hold no quotes or backslashes. The extra
// part follows the closing quote of img inside "data" and therefore has to begin with a comma.
std::string Advert(int id, const std::string& img, const std::string& extra = "") {
  return R"({"code":1,"data":{"id":)" + std::to_string(id) + R"(,"type":2,"url":"https://kibu.example/ad?x=1","img":")" +
         img + "\"" + extra + "}}";
}

class KibuAdsTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    client = Started();
    client->Config->KibuAppID = "kibu-app";
  }

  struct Fetch {
    bool success = false;
    std::shared_ptr<KibuAdInfo> ad;
    std::string error;
  };
  // Runs one fetch to its end. If no answer comes, the expectation fails and the default Fetch is
  // returned, which reads as a failure with a null advert, so callers never unwrap an empty
  // optional.
  Fetch Get() {
    std::optional<Fetch> fetch;
    ads.GetAd([&](bool success, std::shared_ptr<KibuAdInfo> ad, const std::string& error) {
      fetch = Fetch{success, std::move(ad), error};
    });
    EXPECT_TRUE(PumpUntil([&] { return fetch.has_value(); }));
    return fetch.value_or(Fetch{});
  }

  void Load(KibuAdInfo& ad) {
    bool done = false;
    ad.LoadADTextureAysnc([&] { done = true; });
    EXPECT_TRUE(PumpUntil([&] { return done; }));
  }

  // A real picture from the game's resources, because the tests need bytes that decode. If the
  // file is missing, value() throws and the test fails there.
  static std::string Png() {
    return Engine::AtomicFile::Read(std::filesystem::path(GOMOKU_RES_DIR) / "Qizi/Images/Flag.png").value();
  }

  Client* client = nullptr;
  KibuAds ads;
};

TEST_F(KibuAdsTest, AnAdvertIsFetchedWithTheAppAndDevice) {
  server.Route(kAdPath, Json(Advert(7, "https://img.example/7.png")));
  const Fetch fetch = Get();
  ASSERT_TRUE(fetch.success);
  EXPECT_EQ(server.Requests(kAdPath).back().body, "app_id=kibu-app&udid=device-42");
  // Both are shared pointers, so equality means that AdInfo holds the very object given to the
  // callback, not a copy with the same contents.
  EXPECT_EQ(ads.AdInfo, fetch.ad);
  // The reply has no "rewarded" field; a fresh advert writes it as false.
  EXPECT_EQ(fetch.ad->ToJson().ToString(),
            R"({"id":7,"type":2,"url":"https://kibu.example/ad?x=1","img":"https://img.example/7.png","rewarded":false})");
  EXPECT_EQ(fetch.ad->texturePath, Engine::DataFolders::WritableData() / "ADImages" / "7");
}

TEST_F(KibuAdsTest, FailedFetchesKeepThePreviousAdvert) {
  server.Route(kAdPath, Json(Advert(7, "x")));
  const auto first = Get().ad;
  struct Case {
    LocalHttpServer::Response reply;
    std::string error;
  };
  // An empty error in this table means that the wording is left open and any non-empty text will
  // do. For this service code 1 is success and 0 a refusal, whereas the account centre answers 0
  // for success.
  const std::vector<Case> cases = {
      {Json(R"({"code":0,"msg":"x"})"), "x"},
      {Json("<html>"), "返回值为空"},
      {Json(R"({"code":1,"data":{"id":8,"type":1,"url":"u"}})"), ""},  // no "img": refused
      {Json(R"({"msg":"no code"})"), ""},
  };
  for (const Case& c : cases) {
    server.Route(kAdPath, c.reply);
    const Fetch fetch = Get();
    EXPECT_FALSE(fetch.success) << c.reply.body;
    EXPECT_EQ(fetch.ad, nullptr);
    if (!c.error.empty()) EXPECT_EQ(fetch.error, c.error);
    else EXPECT_FALSE(fetch.error.empty()) << c.reply.body;
    // A pointer comparison again: the earlier advert must survive as the same object, not be
    // replaced by null or by the refused one.
    EXPECT_EQ(ads.AdInfo, first);
  }
}

TEST_F(KibuAdsTest, AStalledServiceFailsAsTimedOut) {
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  LocalHttpServer::Response stall;
  stall.neverAnswer = true;
  server.Route(kAdPath, stall);
  std::optional<std::string> error;
  ads.GetAd([&](bool, std::shared_ptr<KibuAdInfo>, const std::string& e) { error = e; });
  // Time moves on once the request has arrived, so the tick loop measures the wait for a reply.
  ASSERT_TRUE(PumpUntil([&] { return server.Hits(kAdPath) == 1; }));
  // At most 21 seconds of manual time pass, and the loop ends as soon as an error is reported.
  for (int i = 0; i < 21 && !error; ++i) Engine::Runtime::Tick(1);
  EXPECT_EQ(error, "TimeOut");
}

TEST_F(KibuAdsTest, TheHideWindowFollowsDaysAndHoursOnTheLocalClock) {
  struct Case {
    const char* window;
    int weekDay, hour;
    bool shown;
  };
  // A window reads [[first day, last day],[from hour, to hour]], with 0 for Sunday as in tm_wday.
  // The last day counts but the closing hour does not: with [9,18] an advert is hidden at 17 and
  // shown at 18. Days may wrap past Saturday, so [5,1] covers 5, 6, 0 and 1. In the malformed row
  // [1,9], 9 is no weekday.
  const Case cases[] = {
      {"[[1,5],[9,18]]", 1, 9, false},  {"[[1,5],[9,18]]", 5, 17, false}, {"[[1,5],[9,18]]", 3, 18, true},
      {"[[1,5],[9,18]]", 3, 8, true},   {"[[1,5],[9,18]]", 6, 12, true},  {"[[1,5],[9,18]]", 0, 12, true},
      {"[[5,1],[0,24]]", 1, 3, false},  {"[[5,1],[0,24]]", 0, 23, false}, {"[[5,1],[0,24]]", 2, 3, true},
      {"[[0,2],[20,22]]", 0, 21, false}, {"[[0,2],[20,22]]", 2, 20, false}, {"[[0,2],[20,22]]", 3, 21, true},
      {"[[3,3],[8,9]]", 3, 8, false},   {"[[3,3],[8,9]]", 4, 8, true},    {"[[3,3],[8,9]]", 3, 9, true},
      // A window across midnight hides the late and the early hours.
      {"[[0,6],[22,6]]", 2, 23, false}, {"[[0,6],[22,6]]", 2, 3, false},  {"[[0,6],[22,6]]", 2, 6, true},
      {"[[0,6],[22,6]]", 2, 21, true},
      // No window, or one not of its form, hides nothing.
      {"null", 1, 10, true},            {"[[1,9],[9,18]]", 1, 10, true},  {"[1]", 1, 10, true},
  };
  for (const Case& c : cases) {
    // The same KibuAds object follows each new window, so IsShow has to take the setting afresh
    // rather than keep the first one it read.
    client->Config->AdHideTime = JArray::OptParse(c.window, JArray(nullptr));
    // The clock refers to the table row instead of copying it. The calls after the loop still run
    // on the last row's clock, so the table has to outlive them.
    KibuAds::SetClock([&c] {
      std::tm now{};
      now.tm_wday = c.weekDay;
      now.tm_hour = c.hour;
      return now;
    });
    EXPECT_EQ(ads.IsShow(), c.shown) << c.window << " day " << c.weekDay << " hour " << c.hour;
  }
  client->Config->AdHideTime = JArray::OptParse("[[5,1],[0,24]]", JArray(nullptr));
  ads.IsShow();
  // The vector is compared in order: days run from Monday, with Sunday's 0 at the end. The window
  // [5,1] therefore gives 1, 5, 6, 0 and not the order in which the days pass.
  EXPECT_EQ(ads.ShowTime->weekDays, (std::vector<int>{1, 5, 6, 0}));
  client->Config->AdHideTime = JArray::OptParse("[[0,2],[20,22]]", JArray(nullptr));
  ads.IsShow();
  EXPECT_EQ(ads.ShowTime->weekDays, (std::vector<int>{1, 2, 0}));
}

TEST_F(KibuAdsTest, APictureIsCachedUnderItsIdWithTheQRCodeOfItsLink) {
  server.Route("/img/7.png", LocalHttpServer::Response{.body = Png(), .contentType = "image/png"});
  server.Route(kAdPath, Json(Advert(7, server.Url("/img/7.png"))));
  const auto ad = Get().ad;
  ASSERT_TRUE(ad);
  Load(*ad);
  ASSERT_TRUE(ad->ADTexture);
  ASSERT_TRUE(ad->QRCodeTexture);
  // A QR symbol is between 21 and 177 modules wide, so a width above 420 means that the code was
  // scaled up and not drawn at one pixel per module.
  EXPECT_GT(ad->QRCodeTexture->Width(), 20 * 21);
  // The cache file holds the downloaded bytes unchanged, not a picture encoded again.
  EXPECT_EQ(Engine::AtomicFile::Read(ad->texturePath), Png());

  // Loaded already: at once, without a request.
  bool again = false;
  // No frames are pumped before the check, so the callback must run inside the call.
  ad->LoadADTextureAysnc([&] { again = true; });
  EXPECT_TRUE(again);
  // The same advert fetched anew reads its picture from the cache.
  const auto fresh = Get().ad;
  Load(*fresh);
  EXPECT_TRUE(fresh->ADTexture);
  // One hit for three loads: the first went to the server, the second found its texture in memory
  // and the third read the file for id 7.
  EXPECT_EQ(server.Hits("/img/7.png"), 1);
}

TEST_F(KibuAdsTest, APictureThatFailsGivesNoPictureAndNoCache) {
  // One MiB over the limit, yet starting with a valid picture, so the size is what gets it refused
  // and not its first bytes.
  std::string large(KibuAdInfo::kMaxImageBytes + 1024 * 1024, 'x');
  large.replace(0, Png().size(), Png());
  // The request itself succeeds here; it is the content that cannot be turned into a picture.
  server.Route("/img/bad", LocalHttpServer::Response{.body = "<html>not a picture</html>"});
  server.Route("/img/large", LocalHttpServer::Response{.body = large, .contentType = "image/png"});
  server.Route("/img/gone", LocalHttpServer::Response{.status = 404});
  int id = 20;
  for (const char* path : {"/img/bad", "/img/large", "/img/gone"}) {
    // The ids run 21, 22, 23, giving every case its own cache path, so a file left by one could
    // not hide the failure of the next.
    server.Route(kAdPath, Json(Advert(++id, server.Url(path))));
    const auto ad = Get().ad;
    ASSERT_TRUE(ad);
    // A new capture for each path, so an error logged for an earlier picture cannot satisfy the
    // check for this one.
    Engine::LogCapture log;
    // Load waits for the callback, so this also shows that a failed download still reports its
    // end.
    Load(*ad);
    EXPECT_FALSE(ad->ADTexture) << path;
    // The link itself would make a valid code, but without a picture no QR code is offered either.
    EXPECT_FALSE(ad->QRCodeTexture) << path;
    EXPECT_FALSE(std::filesystem::exists(ad->texturePath)) << path;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Download Texture Fail! Error:")) << path;
  }
}

TEST_F(KibuAdsTest, TheRewardIsClaimedOnceThroughTheService) {
  // The advert has an empty picture address: claiming the reward does not depend on a loaded
  // picture.
  server.Route(kAdPath, Json(Advert(7, "")));
  const auto ad = Get().ad;
  server.Route(kRewardPath, Json(R"({"code":1,"data":{"reward":true}})"));
  std::optional<bool> granted;
  ad->GetReward([&](bool g) { granted = g; });
  ASSERT_TRUE(PumpUntil([&] { return granted.has_value(); }));
  EXPECT_TRUE(*granted);
  EXPECT_TRUE(ad->IsRewarded);
  EXPECT_EQ(server.Requests(kRewardPath).back().body, "app_id=kibu-app&udid=device-42&adv_id=7");

  server.Route(kRewardPath, Json(R"({"code":0,"msg":"已领取"})"));
  // Emptied so that the pump waits for the second answer instead of stopping at the first.
  granted.reset();
  // The advert is already marked as rewarded, yet the claim is posted again, as the tip from the
  // new reply shows. The decision lies with the service.
  ad->GetReward([&](bool g) { granted = g; });
  ASSERT_TRUE(PumpUntil([&] { return granted.has_value(); }));
  EXPECT_FALSE(*granted);
  EXPECT_EQ(tips, std::vector<std::string>{"已领取"});
}

TEST_F(KibuAdsTest, LogLinesCarryNoReplyBody) {
  Engine::LogCapture log;
  // Two routes by which a body could reach the log: a readable reply lacking its code, and an HTTP
  // failure with text in it.
  server.Route(kAdPath, Json(R"({"msg":"secret-body-text"})"));
  Get();
  server.Route(kAdPath, LocalHttpServer::Response{.status = 500, .body = "secret-body-text"});
  Get();
  // Without at least one error line the search below would prove nothing.
  EXPECT_GT(log.Count(Engine::LogLevel::Error), 0u);
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("secret-body-text"), std::string::npos);
}

}  // namespace
}  // namespace Gomoku::Test
