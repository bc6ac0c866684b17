// The download chain end to end against the loopback update service.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "framework/security/DESFileUtil.h"
#include "framework/update/UpdateManager.h"
#include "tests/framework/update/UpdateFixture.h"

namespace {

using Gomoku::Test::LocalHttpServer;
using OriPlugin::Update::Patch;
using OriPlugin::Update::PatchIndex;
using OriPlugin::Update::ResManager;
using OriPlugin::Update::UResources;
using UpdateTesting::PatchJson;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class UpdateChainTest : public UpdateTest {
 protected:
  // A reply of the given kind, level and patch records, with the pattern.
  std::string Reply(int type, int patchVersion, const std::string& patches, const std::string& info = "new") const {
    return R"({"P":{"Type":)" + std::to_string(type) + R"(,"PatchVersion":)" + std::to_string(patchVersion) +
           R"(,"Info":")" + info + R"(","URL":")" + Pattern() + R"(","Patches":{)" + patches + "}}}";
  }
  // The service offers `patches` at `level` until the client reports it.
  void ServeLevel(int level, const std::string& patches) {
    const std::string atLevel = Reply(0, level, patches), below = Reply(2, level, patches);
    const std::string reported = "\"patchVersion\":" + std::to_string(level) + "}";
    ServeChecks([=](const std::string& p) { return p.find(reported) != std::string::npos ? atLevel : below; });
  }
  void StorePatches(int32_t patchVersion, const std::vector<std::pair<std::string, std::string>>& files) {
    PatchIndex index;
    index.Version = kBuild;
    index.PatchVersion = patchVersion;
    for (const auto& [name, bytes] : files) {
      index.UpdatePatch(name, Patch(1, 1, Md5(bytes)));
      WriteFile(Stored(name), bytes);
    }
    ASSERT_TRUE(index.WriteToFile(Stored(".patchIndex")));
  }
  std::optional<PatchIndex> StoredIndex() const { return PatchIndex::ReadFromFile(Stored(".patchIndex"), kBuild); }
};

TEST_F(UpdateChainTest, APatchReplyFetchesNewerAndNewFilesDeletesWithdrawalsAndTheLoaderReadsThemAfterTheChain) {
  builtIn_.Write("UI/MainBoard.txt", "built-in board");
  StorePatches(1, {{"same", "same v1"}, {"newer", "newer v1"}, {"gone", "gone v1"}});
  const std::string board = TextPack("MainBoard", "patched board");
  ServePatch("same", 1, "same v1");
  ServePatch("newer", 2, "newer v2");
  ServePatch("UI_%21_MainBoard", 1, board);
  ServeLevel(2, PatchJson("same", 1, 1.5f, Md5("same v1")) + "," + PatchJson("newer", 2, 2, Md5("newer v2")) + "," +
                    PatchJson("gone", 2, 7, "") + "," + PatchJson("UI_!_MainBoard", 1, 0.5f, Md5(board)));
  Manager()->Init(kBuild);
  EXPECT_EQ(TextOf(UResources::Load("UI/MainBoard")), "built-in board");
  Check();
  ASSERT_TRUE(PumpUntilEvent("pass"));
  EXPECT_EQ(listener_.events,
            (std::vector<std::string>{"find:new:4", "progress:newer:1/3", "progress:gone:2/3",
                                      "progress:UI_!_MainBoard:3/3", "finish", "verifyStart", "verifySuccess", "pass"}));
  EXPECT_TRUE(std::all_of(listener_.progress.begin(), listener_.progress.end(), [](float p) { return p >= 0 && p <= 1; }));
  EXPECT_EQ(server_.Hits("/patch/same-1"), 0);
  EXPECT_EQ(Read(Stored("newer")), "newer v2");
  EXPECT_EQ(FolderListing(), (std::vector<std::string>{".patchIndex", "UI_!_MainBoard", "newer", "same"}));
  EXPECT_EQ(TextOf(UResources::Load("UI/MainBoard")), "patched board");
  const auto index = StoredIndex();
  ASSERT_TRUE(index);
  EXPECT_EQ(index->Version, kBuild);
  EXPECT_EQ(index->PatchVersion, 2);
  EXPECT_EQ(index->Patches().Find("gone")->MD5, "");
  EXPECT_EQ(index->Patches().Find("newer")->Version, 2);
  EXPECT_EQ(Manager()->PatchVersionCode(), 2);
  // The second check reported the new level.
  EXPECT_EQ(server_.Requests("/check").back().FormField("P"), R"({"version":7,"patchVersion":2})");
}

TEST_F(UpdateChainTest, APatchThatDoesNotMatchItsDigestNeverGoesLiveAndIsFetchedOnce) {
  StorePatches(1, {{"newer", "newer v1"}});
  ServePatch("newer", 2, "tampered");
  ServeLevel(2, PatchJson("newer", 2, 1, Md5("newer v2")));
  Check();
  ASSERT_TRUE(PumpUntilEvent("fail:patch \"newer\" does not match its digest"));
  Frames(20);
  EXPECT_EQ(server_.Hits("/patch/newer-2"), 1);
  EXPECT_EQ(Read(Stored("newer")), "newer v1");
  EXPECT_EQ(FolderListing(), (std::vector<std::string>{".patchIndex", "newer"}));
  EXPECT_EQ(StoredIndex()->Patches().Find("newer")->Version, 1);
  EXPECT_FALSE(Manager()->IsDownloading());
}

TEST_F(UpdateChainTest, AHostileNameFailsThePatchAndNothingIsWrittenOrDeleted) {
  WriteFile(writable_.Path() / "victim", "keep me");
  StorePatches(1, {{"kept", "kept v1"}});
  server_.Route("/patch/fixed", {200, "payload", "application/octet-stream"});
  struct Case {
    std::string jsonName;  // as it stands in the reply's JSON
    bool withdrawal;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"", false, "empty patch name"},
      {".", false, "names a folder"},
      {"..", true, "names a folder"},
      {"../victim", false, "path separator"},
      {"../victim", true, "path separator"},
      {"..\\\\victim", false, "path separator"},
      {"/tmp/abs", false, "path separator"},
      {"a\\u0000b", false, "control character"},
      {"a\\nb", false, "control character"},
      {std::string(300, 'n'), false, "longer than 255 bytes"},
      {".patchIndex", false, "reserved for the patch index"},
      {".patchIndex", true, "reserved for the patch index"},
      {".patchIndex.download", false, "reserved for the patch index"},
  };
  const auto listing = FolderListing();
  const std::string index = Read(Stored(".patchIndex"));
  for (const Case& c : cases) {
    listener_.events.clear();
    ServeCheck(R"({"P":{"Type":2,"PatchVersion":2,"URL":")" + server_.Url("/patch/fixed") + R"(","Patches":{")" +
               c.jsonName + R"(":{"Version":3,"Size":1,"MD5":")" + (c.withdrawal ? "" : Md5("payload")) + "\"}}}}");
    Check();
    ASSERT_TRUE(PumpUntil([&] { return listener_.SawPrefix("fail:"); })) << c.jsonName;
    EXPECT_NE(listener_.events.back().find(c.reason), std::string::npos) << c.jsonName << " " << listener_.events.back();
    EXPECT_EQ(FolderListing(), listing) << c.jsonName;
    EXPECT_EQ(Read(Stored(".patchIndex")), index) << c.jsonName;
  }
  EXPECT_EQ(server_.Hits("/patch/fixed"), 0);
  EXPECT_EQ(Read(writable_.Path() / "victim"), "keep me");
  std::vector<std::string> top;
  for (const auto& entry : fs::directory_iterator(writable_.Path())) top.push_back(entry.path().filename());
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (std::vector<std::string>{"Update", "victim"}));
}

TEST_F(UpdateChainTest, ADownloadCutMidFileLeavesTheLiveFileAndItsRecordAsTheyWere) {
  StorePatches(1, {{"newer", "newer v1"}});
  const std::string v2(200000, 'v');
  server_.Route("/patch/newer-2", {200, v2, "application/octet-stream", {}, false, 50000});
  ServeLevel(2, PatchJson("newer", 2, 1, Md5(v2)));
  Check();
  ASSERT_TRUE(PumpUntil([&] { return listener_.SawPrefix("fail:"); }));
  EXPECT_EQ(listener_.events.front(), "find:new:1");
  EXPECT_EQ(Read(Stored("newer")), "newer v1");
  EXPECT_EQ(FolderListing(), (std::vector<std::string>{".patchIndex", "newer"}));
  EXPECT_EQ(StoredIndex()->Patches().Find("newer")->Version, 1);
  EXPECT_EQ(StoredIndex()->PatchVersion, 1);
}

TEST_F(UpdateChainTest, ARestartInTheMiddleOfAFirstUpdateKeepsTheVerifiedPatches) {
  server_.Route("/patch/b-1", {500, "down", "text/plain"});
  ServePatch("a", 1, "a bytes");
  ServeLevel(1, PatchJson("a", 1, 1, Md5("a bytes")) + "," + PatchJson("b", 1, 1, Md5("b bytes")));
  Manager()->Init(kBuild);
  Check();
  ASSERT_TRUE(PumpUntil([&] { return listener_.SawPrefix("fail:"); }));
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"find:new:2", "progress:a:1/2", "progress:b:2/2", "fail:HTTP 500"}));

  Restart();
  listener_.events.clear();
  ServePatch("b", 1, "b bytes");
  Manager()->Init(kBuild);
  EXPECT_EQ(Manager()->PatchVersionCode(), 0);
  EXPECT_EQ(Read(Stored("a")), "a bytes");
  Check();
  ASSERT_TRUE(PumpUntilEvent("pass"));
  EXPECT_EQ(listener_.events, (std::vector<std::string>{"find:new:2", "progress:b:1/1", "finish", "verifyStart",
                                                        "verifySuccess", "pass"}));
  EXPECT_EQ(server_.Hits("/patch/a-1"), 1);
  EXPECT_EQ(Manager()->PatchVersionCode(), 1);
}

TEST_F(UpdateChainTest, ACheckDuringAFirstUpdateKeepsTheRecordsTheChainHasWritten) {
  ServePatch("a", 1, "a bytes");
  server_.Route("/patch/b-1", {200, "b bytes", "application/octet-stream", 1000ms});
  ServeLevel(1, PatchJson("a", 1, 1, Md5("a bytes")) + "," + PatchJson("b", 1, 1, Md5("b bytes")));
  Check();
  ASSERT_TRUE(PumpUntilEvent("progress:b:2/2"));
  // As the menu root does on a resume: a check while "b" is on its way.
  Manager()->CheckUpdate();
  ASSERT_TRUE(PumpUntil([&] { return std::count(listener_.events.begin(), listener_.events.end(), "find:new:2") == 2; }));
  ASSERT_TRUE(PumpUntilEvent("pass"));
  EXPECT_FALSE(listener_.SawPrefix("fail:"));
  const auto index = StoredIndex();
  ASSERT_TRUE(index);
  EXPECT_TRUE(index->Patches().Find("a"));
  EXPECT_TRUE(index->Patches().Find("b"));
  EXPECT_EQ(index->PatchVersion, 1);
}

TEST_F(UpdateChainTest, ASecondChainAskedForWhileOneRunsIsIgnored) {
  server_.Route("/patch/slow-1", {.neverAnswer = true});
  ServeLevel(1, PatchJson("slow", 1, 1, Md5("x")));
  Check();
  ASSERT_TRUE(PumpUntil([&] { return server_.Hits("/patch/slow-1") > 0; }));
  Engine::LogCapture log;
  Manager()->GotoPatchUpdate();
  Frames(10);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "already running"));
  EXPECT_EQ(server_.Hits("/patch/slow-1"), 1);
  EXPECT_TRUE(Manager()->IsDownloading());
}

TEST_F(UpdateChainTest, ADownloadThatMovesNoByteForAMinuteFailsTheChain) {
  server_.Route("/patch/slow-1", {.neverAnswer = true});
  ServeLevel(1, PatchJson("slow", 1, 1, Md5("x")));
  Check();
  ASSERT_TRUE(PumpUntil([&] { return server_.Hits("/patch/slow-1") > 0; }, 0.001f));
  Frames(55, 1.0f);
  EXPECT_FALSE(listener_.SawPrefix("fail:"));
  Frames(6, 1.0f);
  EXPECT_EQ(listener_.events.back(), "fail:no data for 60 s");
  EXPECT_FALSE(Manager()->IsDownloading());
}

TEST_F(UpdateChainTest, AChainOfWithdrawalsEndsAndStartsTheNextCheckBeforeTheCallReturns) {
  StorePatches(1, {{"gone", "gone v1"}});
  ServeLevel(2, PatchJson("gone", 2, 1, "") + "," + PatchJson("never", 1, 1, ""));
  listener_.downloadOnFind = false;
  Check();
  ASSERT_TRUE(PumpUntilEvent("find:new:0"));
  Manager()->GotoPatchUpdate();
  EXPECT_EQ(listener_.events,
            (std::vector<std::string>{"find:new:0", "progress:gone:1/2", "progress:never:2/2", "finish"}));
  EXPECT_EQ(listener_.progress, (std::vector<float>{1, 1}));
  EXPECT_TRUE(Manager()->IsChecking());
  EXPECT_FALSE(fs::exists(Stored("gone")));
  ASSERT_TRUE(PumpUntilEvent("pass"));
  EXPECT_EQ(StoredIndex()->Patches().size(), 2u);
}

}  // namespace
