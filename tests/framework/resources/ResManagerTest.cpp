/*
 * Runs the loader behind UResources against temporary folders and checks where an asset comes
 * from: a downloaded pack, the built-in resources or the cache. Downloads have to be on disk
 * before ResManager::Ins creates the loader, or be picked up later by ReadDownloadDir, because a
 * path is looked up in the map made then. Asynchronous answers arrive while Frames runs, except
 * where nothing has to be loaded. The tests also follow the cache and the loading queues, which
 * decide whether a call joins a running load.
 */
#include "framework/resources/ResManager.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "tests/framework/resources/ResourcesFixture.h"

namespace {

using Engine::LogCapture;
using Engine::TextAsset;
using OriPlugin::Update::ResManager;
using OriPlugin::Update::UResources;

class ResManagerTest : public ResourcesTest {};

TEST_F(ResManagerTest, FirstUseCreatesAPersistentLoaderAndAnEmptyDownloadFolder) {
  builtIn_.Write("UI/MainBoard.txt", "built-in");
  ResManager* loader = ResManager::Ins();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(ResManager::Ins(), loader);
  EXPECT_EQ(loader->gameObject()->Name(), "ResManager(AUTO)");
  EXPECT_TRUE(loader->gameObject()->Persistent());
  EXPECT_TRUE(loader->gameObject()->NeverSaved());
  // Nothing in the test creates this folder, so the loader must have done it on first use.
  EXPECT_TRUE(std::filesystem::is_directory(DownloadDir()));
  EXPECT_TRUE(loader->DownloadedFiles.empty());
  EXPECT_EQ(ResManager::FullDownloadDir(), writable_.Path().string() + "/Update/");
  EXPECT_EQ(TextOf(UResources::Load("UI/MainBoard")), "built-in");
}

TEST_F(ResManagerTest, TheDownloadFolderIsFlatAndMappedByFileName) {
  // In a download's file name, _!_ takes the place of the slash in a resource path, so this file
  // belongs to UI/MainBoard. That keeps the download folder flat.
  Download("UI_!_MainBoard", "x");
  Download(".patchIndex", "y");
  Download("sub/inner", "z");
  ResManager::Ins();
  auto& files = ResManager::Ins()->DownloadedFiles;
  // Three files were written but only two are mapped, because the folder is not searched below its
  // top level.
  EXPECT_EQ(files.size(), 2u);
  EXPECT_EQ(UResources::ReqFile(".patchIndex"), DownloadDir() / ".patchIndex");
  EXPECT_FALSE(UResources::ReqFile("inner"));
  EXPECT_FALSE(UResources::ReqFile("ui_!_mainboard"));
}

TEST_F(ResManagerTest, ADownloadedPackReplacesTheBuiltInResourceEvenWithoutTheAsset) {
  builtIn_.Write("UI/MainBoard.txt", "built-in");
  builtIn_.Write("UI/Other.txt", "other built-in");
  DownloadTextPack("UI_!_MainBoard", "MainBoard", "patched");
  // This pack is mapped to UI/Other but has no entry called Other. The download still wins, so the
  // load gives null and does not fall back to the built-in text.
  DownloadTextPack("UI_!_Other", "NotOther", "wrong entry");
  ResManager::Ins();
  struct Case {
    const char* path;
    const char* text;
  };
  for (const Case& c : {Case{"UI/MainBoard", "patched"}, Case{"UI/Other", "<none>"}}) {
    EXPECT_EQ(TextOf(UResources::Load(c.path)), c.text) << c.path;
    EXPECT_EQ(TextOf(UResources::Load<TextAsset>(c.path)), c.text) << c.path;
  }
  // The pack's asset is cached, the built-in resource is not.
  EXPECT_TRUE(ResManager::Ins()->CachedObjects.contains("UI/MainBoard"));
  // The load of UI/Other ended with null, and a null result leaves no entry in the cache.
  EXPECT_FALSE(ResManager::Ins()->CachedObjects.contains("UI/Other"));
}

TEST_F(ResManagerTest, AnEntryOfAnotherKindIsNotTheAssetAskedFor) {
  DownloadTextPack("Avatars", "Avatars", "a text, not a texture");
  ResManager::Ins();
  // The entry is a text, so the typed load gives null. The untyped load after it still succeeds,
  // which shows that the failed attempt does not block the path.
  EXPECT_EQ(UResources::Load<Engine::Texture2D>("Avatars"), nullptr);
  EXPECT_EQ(TextOf(UResources::Load("Avatars")), "a text, not a texture");
}

TEST_F(ResManagerTest, ABrokenPackGivesNoneAndIsLogged) {
  builtIn_.Write("UI/MainBoard.txt", "built-in");
  // The file name alone ties the path to this download, so the built-in text is not used even
  // though the bytes cannot be opened as a pack.
  Download("UI_!_MainBoard", "GPAK garbage");
  ResManager::Ins();
  LogCapture log;
  EXPECT_EQ(UResources::Load("UI/MainBoard"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Not an asset pack"));
}

TEST_F(ResManagerTest, CachedPackAssetsLastUntilAFrameAfterASceneLoad) {
  Engine::SceneManager::RegisterScene("Menu", [] {});
  const auto pack = DownloadTextPack("Book_!_index", "index", "v1");
  ResManager::Ins();
  const auto first = UResources::Load("Book/index");
  // Overwrites the file under a name that is already mapped. From here on only the cached object
  // keeps v1 alive, so the next load tells whether the cache was used.
  DownloadTextPack("Book_!_index", "index", "v2");
  EXPECT_EQ(UResources::Load("Book/index"), first);

  Engine::SceneManager::LoadScene("Menu");
  EXPECT_EQ(UResources::Load("Book/index"), first) << "cleared only one frame after the load";
  // The clearing happens in a later frame, not inside LoadScene. Once the cache is empty, the next
  // load reads the file anew and finds v2 without a re-read of the folder.
  Frames(2);
  EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty());
  EXPECT_EQ(TextOf(UResources::Load("Book/index")), "v2");
}

TEST_F(ResManagerTest, ReReadingTheFolderSeesNewFilesAndDropsTheCache) {
  builtIn_.Write("WordFilter.txt", "built-in");
  ResManager::Ins();
  EXPECT_EQ(TextOf(UResources::Load("WordFilter")), "built-in");
  DownloadTextPack("WordFilter", "WordFilter", "patched");
  EXPECT_EQ(TextOf(UResources::Load("WordFilter")), "built-in") << "not mapped before the re-read";
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_EQ(TextOf(UResources::Load("WordFilter")), "patched");
  std::filesystem::remove(DownloadDir() / "WordFilter");
  // The re-read has to drop the cached object together with the mapping. If the object stayed, the
  // path would still answer "patched" after its file is gone.
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty());
  EXPECT_EQ(TextOf(UResources::Load("WordFilter")), "built-in");
}

// Records the answers of asynchronous loads in arrival order.
struct Answers {
  std::vector<std::pair<int, std::shared_ptr<Engine::Asset>>> got;
  ResManager::AssetDone For(int caller) {
    // The callback captures this, so an Answers object must stay where it is and outlive the loads
    // it was handed to.
    return [this, caller](std::shared_ptr<Engine::Asset> asset) { got.emplace_back(caller, std::move(asset)); };
  }
};

TEST_F(ResManagerTest, TwoAsyncLoadsOfOnePackShareOneLoad) {
  const auto pack = DownloadTextPack("UI_!_MainBoard", "MainBoard", "patched");
  ResManager::Ins();
  Answers answers;
  UResources::LoadAsync("UI/MainBoard", answers.For(1));
  // The bytes were read at the first call: the pack may vanish now.
  std::filesystem::remove(pack);
  // This call joins the running load although it asks for a type and the first call did not. It
  // cannot have read the file itself, which is already deleted.
  UResources::LoadAsync("UI/MainBoard", typeid(TextAsset), answers.For(2));
  // A null callback is accepted and adds no answer, so the three calls produce two answers.
  UResources::LoadAsync("UI/MainBoard", nullptr);
  EXPECT_TRUE(answers.got.empty());
  Frames(3);
  ASSERT_EQ(answers.got.size(), 2u);
  EXPECT_EQ(answers.got[0].first, 1);
  EXPECT_EQ(answers.got[1].first, 2);
  EXPECT_EQ(TextOf(answers.got[0].second), "patched");
  EXPECT_EQ(answers.got[0].second, answers.got[1].second) << "one load answers both";
  EXPECT_TRUE(ResManager::Ins()->AsyncLoadingQueue.empty());

  // Now cached: answered before LoadAsync returns.
  UResources::LoadAsync("UI/MainBoard", answers.For(3));
  ASSERT_EQ(answers.got.size(), 3u);
  EXPECT_EQ(answers.got[2].second, answers.got[0].second);
}

TEST_F(ResManagerTest, AsyncBuiltInLoadsAreSharedButNotCached) {
  builtIn_.Write("WordFilter.txt", "words");
  ResManager::Ins();
  Answers answers;
  // The typed form hands over a TextAsset pointer and the untyped form an Asset pointer. The
  // comparison below shows that both point to the same object.
  UResources::LoadAsync<TextAsset>("WordFilter", [&](std::shared_ptr<TextAsset> a) { answers.got.emplace_back(1, a); });
  UResources::LoadAsync("WordFilter", answers.For(2));
  Frames(2);
  ASSERT_EQ(answers.got.size(), 2u);
  EXPECT_EQ(TextOf(answers.got[0].second), "words");
  EXPECT_EQ(answers.got[0].second, answers.got[1].second);
  EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty());
}

TEST_F(ResManagerTest, AsyncLoadsOfNothingOrOfABrokenPackAnswerNoneAndCanStartAgain) {
  Download("Broken", "not a pack");
  ResManager::Ins();
  LogCapture log;
  // Broken is mapped to a file that is no pack, and Nowhere exists neither as a download nor as a
  // built-in resource. Both callers must still be answered, with null.
  for (const char* path : {"Broken", "Nowhere"}) {
    Answers answers;
    UResources::LoadAsync(path, answers.For(1));
    UResources::LoadAsync(path, answers.For(2));
    Frames(3);
    ASSERT_EQ(answers.got.size(), 2u) << path;
    EXPECT_EQ(answers.got[0].second, nullptr);
    EXPECT_EQ(answers.got[1].second, nullptr);
    // A failed load must leave the queue too. Otherwise a later call for the path would join a
    // load that is already over and wait for an answer that does not come.
    EXPECT_FALSE(ResManager::Ins()->AsyncLoadingQueue.contains(path));
  }
}

TEST_F(ResManagerTest, LoadsInFlightAreAnsweredAcrossAReReadOfTheFolder) {
  const auto pack = DownloadTextPack("Gone", "Gone", "old");
  DownloadTextPack("Kept", "Kept", "kept");
  ResManager::Ins();
  Answers answers;
  UResources::LoadAsync("Gone", answers.For(1));
  UResources::LoadAsync("Kept", answers.For(2));
  std::filesystem::remove(pack);
  // It is the re-read that turns the answer for Gone into null. Deleting the file alone does not,
  // since the bytes were taken at the first call, as the test of shared loads shows.
  ResManager::Ins()->ReadDownloadDir();
  UResources::LoadAsync("Gone", answers.For(3));  // joins the load in flight
  Frames(3);
  ASSERT_EQ(answers.got.size(), 3u);
  // Answers are grouped by load, not by the order of the calls: caller 3 joined the load of Gone,
  // which started before Kept, so the order is 1, 3, 2.
  EXPECT_EQ(answers.got[0], std::make_pair(1, std::shared_ptr<Engine::Asset>()));
  EXPECT_EQ(answers.got[1], std::make_pair(3, std::shared_ptr<Engine::Asset>()));
  EXPECT_EQ(answers.got[2].first, 2);
  EXPECT_EQ(TextOf(answers.got[2].second), "kept");
  EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty()) << "answers from before the re-read are not cached";
}

TEST_F(ResManagerTest, ScenePacksAreHeldWhenTheyHoldTheScene) {
  using OriPlugin::Update::AssetPackWriter;
  // Battle holds a scene of its own name and Lobby holds only Other. Neither scene is registered
  // with the engine, so a true answer for Battle can only come from its pack.
  Download("Battle", AssetPackWriter().Add("Battle", ".scene", "{}").ToBytes());
  Download("Lobby", AssetPackWriter().Add("Other", ".scene", "{}").ToBytes());
  Engine::SceneManager::RegisterScene("Menu", [] {});
  ResManager::Ins();
  EXPECT_TRUE(UResources::ReqScene("Battle"));
  EXPECT_TRUE(ResManager::Ins()->CachedSceneBundles.contains("Battle"));
  EXPECT_FALSE(UResources::ReqScene("Lobby"));
  EXPECT_TRUE(UResources::ReqScene("Menu"));
  EXPECT_FALSE(UResources::ReqScene("Nowhere"));

  std::vector<bool> answers;
  // The synchronous request above left the Battle pack held. Letting go of it makes the calls
  // below load the pack again.
  ResManager::Ins()->CachedSceneBundles.clear();
  UResources::ReqSceneAsync("Battle", [&](bool ok) { answers.push_back(ok); });
  UResources::ReqSceneAsync("Battle", [&](bool ok) { answers.push_back(ok); });
  UResources::ReqSceneAsync("Menu", [&](bool ok) { answers.push_back(ok); });
  // The single answer so far belongs to Menu, although it was asked for last; both Battle callers
  // are still waiting for their pack.
  EXPECT_EQ(answers, std::vector<bool>{true}) << "no pack: answered at once";
  Frames(2);
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(ResManager::Ins()->AsyncLoadingSceneQueue.empty());
}

TEST_F(ResManagerTest, TheLoaderIsMadeAgainAfterItsObjectIsDestroyed) {
  ResManager* first = ResManager::Ins();
  // Destroying the object ends the loader too, so first must not be used after this line. It is
  // not compared with second either, because a new object may be given the same address.
  Engine::Object::DestroyImmediate(first->gameObject());
  ResManager* second = ResManager::Ins();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ResManager::Ins(), second);
}

}  // namespace
