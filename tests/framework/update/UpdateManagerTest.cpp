/*
 * Runs the update manager frame by frame against a local HTTP server and a folder of stored
 * patches, and judges it by the requests the server got, the events the listener recorded and the
 * files left behind. The server's reply is set up first, then a check is started and frames are
 * pumped until the check or an awaited event is over. Stored files and their index must be on disk
 * before the manager is initialised, because that is when it decides to keep or wipe them. The
 * build under test is 7, as the posted "version" shows.
 */
#include "framework/update/UpdateManager.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "tests/framework/update/UpdateFixture.h"

namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Update::Patch;
using OriPlugin::Update::PatchIndex;
using OriPlugin::Update::UpdateManager;
using UpdateTesting::PatchJson;
using namespace std::chrono_literals;

class UpdateManagerTest : public UpdateTest {
 protected:
  // A stored index of the given build with one stored patch file.
  void StoreIndex(int32_t build, int32_t patchVersion) {
    PatchIndex index;
    index.Version = build;
    index.PatchVersion = patchVersion;
    // The index records the MD5 of "old", the same text written to the file below, so the pair
    // verifies until a test overwrites or removes the file.
    index.UpdatePatch("UI_!_MainBoard", Patch(1, 1, Md5("old")));
    // A failed write returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(index.WriteToFile(Stored(".patchIndex")));
    WriteFile(Stored("UI_!_MainBoard"), "old");
  }
};

TEST_F(UpdateManagerTest, TheManagerLivesOnAPersistentObjectAndKnowsNoLevelBeforeInit) {
  UpdateManager* manager = Manager();
  EXPECT_EQ(Manager(), manager);
  EXPECT_EQ(manager->gameObject()->Name(), "UpdateManager(AUTO)");
  EXPECT_TRUE(manager->gameObject()->Persistent());
  EXPECT_TRUE(manager->gameObject()->NeverSaved());
  EXPECT_EQ(manager->PatchVersionCode(), -1);
  EXPECT_EQ(UpdateManager::Full_Index_File_Path(), writable_.Path().string() + "/Update/.patchIndex");
  // The old pointer is dead from here on, so the lines below ask for the manager again. The level
  // of -1 shows that a new, uninitialised one was made.
  Engine::Object::DestroyImmediate(manager->gameObject());
  EXPECT_NE(Manager(), nullptr);
  EXPECT_EQ(Manager()->PatchVersionCode(), -1);
}

TEST_F(UpdateManagerTest, TheCheckPostsTheVersionsFollowedByTheCustomDataInOrder) {
  ServeCheck(R"({"P":{"Type":3}})");
  JObject custom;
  custom.Add("appId", "app");
  custom.Add("pkgType", 2);
  custom.Add("udid", "dev-1");
  Manager()->Init(kBuild);
  // With nothing stored, Init moves the level from -1 (unknown) to 0 (no patches), and 0 is what
  // the first post carries.
  EXPECT_EQ(Manager()->PatchVersionCode(), 0);
  Manager()->CheckUpdate(server_.Url("/check"), custom, &listener_);
  EXPECT_TRUE(Manager()->IsChecking());
  // Waiting here keeps the two checks apart, so posts[0] is surely the first one.
  ASSERT_TRUE(PumpUntil([&] { return !Manager()->IsChecking(); }));
  // A custom member of the same name replaces a version in its place.
  JObject again;
  again.Add("patchVersion", 99);
  again.Add("x", "y");
  Manager()->CheckUpdate(server_.Url("/check"), again, &listener_);
  ASSERT_TRUE(PumpUntil([&] { return !Manager()->IsChecking(); }));
  const auto posts = server_.Requests("/check");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].method, "POST");
  EXPECT_EQ(posts[0].FormField("P"), R"({"version":7,"patchVersion":0,"appId":"app","pkgType":2,"udid":"dev-1"})");
  EXPECT_EQ(posts[1].FormField("P"), R"({"version":7,"patchVersion":99,"x":"y"})");
  // Type 3 is no kind the client knows: nobody is told.
  EXPECT_TRUE(listener_.events.empty());
}

TEST_F(UpdateManagerTest, OverlappingChecksCountAsCheckingUntilTheLastAnswer) {
  int posts = 0;
  server_.Handle("/check", [&posts](const Gomoku::Test::LocalHttpServer::Request&) {
    // The first request is answered at once and the second after 500 ms. That gap lets the test
    // see one check answered while the other is still open.
    return Gomoku::Test::LocalHttpServer::Response{200, R"({"E":"busy"})", "application/json",
                                                   ++posts == 1 ? 0ms : 500ms};
  });
  Check();
  // Without arguments the last address and listener are used again, which is why "busy" arrives
  // twice in the same list.
  Manager()->CheckUpdate();
  ASSERT_TRUE(PumpUntilEvent("error:busy"));
  EXPECT_TRUE(Manager()->IsChecking());
  ASSERT_TRUE(PumpUntil([&] { return !Manager()->IsChecking(); }));
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"error:busy", "error:busy"}));
}

TEST_F(UpdateManagerTest, AStoredIndexOfThisBuildIsKeptAndItsLevelSent) {
  StoreIndex(kBuild, 4);
  ServeCheck(R"({"P":{"Type":3}})");
  Manager()->Init(kBuild);
  EXPECT_EQ(Manager()->PatchVersionCode(), 4);
  Check();
  ASSERT_TRUE(PumpUntil([&] { return !Manager()->IsChecking(); }));
  EXPECT_EQ(server_.Requests("/check").at(0).FormField("P"), R"({"version":7,"patchVersion":4})");
  EXPECT_EQ(Read(Stored("UI_!_MainBoard")), "old");
}

TEST_F(UpdateManagerTest, AnIndexOfAnotherBuildOrOneThatCannotBeReadWipesTheDownloads) {
  for (int variant = 0; variant < 2; ++variant) {
    // Variant 0 leaves a readable index of build 6; variant 1 then overwrites it with text that
    // cannot be decoded. Both must end at level 0.
    StoreIndex(kBuild - 1, 4);
    // This file is not named in the index, so the wipe has to clear the whole folder and not just
    // the indexed patches.
    WriteFile(Stored("language"), "stray");
    if (variant == 1) WriteFile(Stored(".patchIndex"), "this is no cipher text");
    // The folder is read before Init, so the empty DownloadedFiles below shows that the list in
    // memory is cleared along with the disk.
    OriPlugin::Update::ResManager::Ins()->ReadDownloadDir();
    Manager()->Init(kBuild);
    EXPECT_EQ(Manager()->PatchVersionCode(), 0) << variant;
    EXPECT_TRUE(FolderListing().empty()) << variant;
    EXPECT_TRUE(OriPlugin::Update::ResManager::Ins()->DownloadedFiles.empty()) << variant;
  }
  ServeCheck(R"({"P":{"Type":3}})");
  Check();
  ASSERT_TRUE(PumpUntil([&] { return !Manager()->IsChecking(); }));
  EXPECT_EQ(server_.Requests("/check").at(0).FormField("P"), R"({"version":7,"patchVersion":0})");
}

TEST_F(UpdateManagerTest, FailedChecksAndRefusalsReachTheListenerAsErrors) {
  server_.Route("/check/refused", {200, R"({"E":"app unknown"})", "application/json"});
  server_.Route("/check/status", {503, "busy", "text/plain"});
  server_.Route("/check/garbage", {200, "<html>", "text/html"});
  server_.Route("/check/array", {200, "[1,2]", "application/json"});
  struct Case {
    std::string path;
    std::string event;
  };
  // "/check/missing" has no route, which yields the 404. "[1,2]" is valid JSON but no object, so
  // it fails with the same message as the HTML page.
  const std::vector<Case> cases = {{"/check/refused", "error:app unknown"},
                                   {"/check/status", "error:HTTP 503"},
                                   {"/check/missing", "error:HTTP 404"},
                                   {"/check/garbage", "error:the update reply is not a JSON object"},
                                   {"/check/array", "error:the update reply is not a JSON object"}};
  for (const Case& c : cases) {
    // Clearing first makes the comparison below demand exactly one event per failed check.
    listener_.events.clear();
    Manager()->CheckUpdate(server_.Url(c.path), nullptr, &listener_);
    ASSERT_TRUE(PumpUntil([&] { return !Manager()->IsChecking(); })) << c.path;
    EXPECT_EQ(listener_.events, std::vector<std::string>{c.event}) << c.path;
  }
}

TEST_F(UpdateManagerTest, ACheckThatMovesNoByteForAMinuteFails) {
  server_.Route("/check", {.neverAnswer = true});
  Check();
  // Tiny frames wait for the request to arrive while using up almost none of the 60 s, which are
  // counted in frame time.
  ASSERT_TRUE(PumpUntil([&] { return server_.Hits("/check") > 0; }, 0.001f));
  // 55 s pass without an event; the 6 frames below bring the total to 61 s, just past the limit.
  Frames(55, 1.0f);
  EXPECT_TRUE(listener_.events.empty());
  Frames(6, 1.0f);
  EXPECT_EQ(listener_.events, std::vector<std::string>{"error:no data for 60 s"});
  EXPECT_FALSE(Manager()->IsChecking());
}

TEST_F(UpdateManagerTest, AWholePackageIsAnnouncedAndOnlyAnHttpsAddressIsOpened) {
  std::vector<std::string> opened;
  Engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  // Before a package has been announced there is no address, so nothing may open.
  Manager()->GoToMainUpdate();
  EXPECT_TRUE(opened.empty());
  // The upper-case address checks that the scheme is compared without regard to case.
  for (std::string url : {"https://store.example/app.apk", "HTTPS://store.example/b", "http://store.example/app.apk",
                          "file:///etc/passwd", "javascript:alert(1)", ""}) {
    listener_.events.clear();
    ServeCheck(R"({"P":{"Type":1,"Version":8,"Info":"新版本","URL":")" + url + R"("}})");
    Check();
    ASSERT_TRUE(PumpUntil([&] { return !Manager()->IsChecking(); }));
    EXPECT_EQ(listener_.events, std::vector<std::string>{"main:新版本"});
    Manager()->GoToMainUpdate();
    if (url.starts_with("https") || url.starts_with("HTTPS")) {
      EXPECT_EQ(opened.back(), url);
    } else {
      EXPECT_NE(opened.empty() ? "" : opened.back(), url);
      EXPECT_EQ(listener_.events.back(), "error:the package address is not https: " + url);
    }
  }
  // The total catches an extra opening that a look at the last entry alone would miss.
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(UpdateManagerTest, ANoUpdateReplyWithNothingStoredPasses) {
  // Type 0 still starts a verification of the stored files; with none stored it succeeds at once.
  ServeCheck(R"({"P":{"Type":0,"PatchVersion":0}})");
  Check();
  ASSERT_TRUE(PumpUntilEvent("pass"));
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"verifyStart", "verifySuccess", "pass"}));
  // A reply without "P" counts as a no-update reply too.
  listener_.events.clear();
  ServeCheck("{}");
  Check();
  ASSERT_TRUE(PumpUntilEvent("pass"));
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"verifyStart", "verifySuccess", "pass"}));
}

TEST_F(UpdateManagerTest, ADamagedStoredFileFailsTheVerificationAndIsFetchedAgainAtItsRecordedVersion) {
  StoreIndex(kBuild, 4);
  // The index still holds the MD5 of "old", so this content no longer matches.
  WriteFile(Stored("UI_!_MainBoard"), "damaged");
  ServeChecks([this](const std::string&) {
    // The reply names level 4, the level already stored, so the damaged file is all there is to
    // fetch.
    return R"({"P":{"Type":0,"PatchVersion":4,"Info":"fix","URL":")" + Pattern() + R"("}})";
  });
  // "%21" is the "!" of the file name as it is escaped in the request path.
  ServePatch("UI_%21_MainBoard", 1, "old");
  // The listener leaves the find unanswered, so the verification ends in failure and the repair
  // waits for GotoPatchUpdate.
  listener_.downloadOnFind = false;
  Check();
  ASSERT_TRUE(PumpUntilEvent("verifyFail"));
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"verifyStart", "find:fix:1", "verifyFail"}));
  listener_.events.clear();
  listener_.downloadOnFind = true;
  Manager()->GotoPatchUpdate();
  ASSERT_TRUE(PumpUntilEvent("pass"));
  // A finished download is verified again before the pass is reported.
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"progress:UI_!_MainBoard:1/1", "finish", "verifyStart",
                                                        "verifySuccess", "pass"}));
  EXPECT_EQ(Read(Stored("UI_!_MainBoard")), "old");
  EXPECT_EQ(Manager()->PatchVersionCode(), 4);
}

TEST_F(UpdateManagerTest, ANoUpdateReplyWithoutAPatternEndsTheRepairWithAClearFailure) {
  StoreIndex(kBuild, 4);
  // A missing file counts as one to repair, just like a damaged one.
  std::filesystem::remove(Stored("UI_!_MainBoard"));
  ServeCheck(R"({"P":{"Type":0,"PatchVersion":4}})");
  Check();
  ASSERT_TRUE(PumpUntilEvent("verifyFail"));
  // The listener started the chain inside the verification, before its end.
  EXPECT_EQ(listener_.events,
            (std::vector<std::string>{"verifyStart", "find::1", "fail:no patch address", "verifyFail"}));
  // The failed chain must not leave the manager marked as downloading.
  EXPECT_FALSE(Manager()->IsDownloading());
}

}  // namespace
