/*
 * Runs the endgame books, the stored progress and the chapter list against files written into
 * temporary folders. The EndGameBooks fixture points the engine's data folders there and supplies
 * a FakeClient whose player holds the progress as JSON, from chapter number to current level.
 * Tests write or patch books, load chapters and levels through the normal resource path, and then
 * compare the progress text and the recorded saves. Runtime, data folders and texts are
 * process-wide, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/EndGameChapter.h"
#include "core/EndGameChapterInfo.h"
#include "core/EndGameLevel.h"
#include "core/GameInfo.h"
#include "core/services/LocalText.h"
#include "engine/DataFolders.h"
#include "engine/ResourceError.h"
#include "framework/json/JToken.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/resources/AssetPackWriter.h"
#include "tests/engine/ImageFiles.h"
#include "tests/support/FakeClientServices.h"
#include "tests/support/TempDir.h"

namespace {

using Gomoku::Test::FakeClient;
using OriPlugin::Data::Json::JInvalidTypeException;
using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JsonError;

// Endgame books in a temporary resource folder.
class EndGameBooks : public ::testing::Test {
 protected:
  EndGameBooks() {
    Engine::Runtime::Reset();  // a fresh loader, which maps the download folder below
    Engine::DataFolders::SetBuiltInResources(dir.Path());
    Engine::DataFolders::SetWritableData(data.Path());
    // The index names three chapters, but only 1 and 3 get a book; tests that touch chapter 2 work
    // from its progress or its index entry alone.
    Write("index", R"([{"name": "入门"}, {"name": "进阶"}, {"name": "高手"}])");
    Write("1", R"([{"name": "first", "FEN": "7b", "moveList": [{"v": 1799}, {"v": 1800}, {"v": 2056}]},
                   {"FEN": "255"},
                   {"name": "third", "FEN": "bB", "moveList": []}])");
    Write("3", R"([{"FEN": "255", "moveList": [{"v": 1799}]}, {"FEN": "255"}])");
    client.player.unlockedEndGame = JObject();
  }
  ~EndGameBooks() override {
    Engine::Runtime::Reset();
    Engine::DataFolders::Reset();
    // Tests install functions that capture their own local variables by reference, so these must
    // not stay installed after the test.
    LocalText::Install({}, {});
  }
  // Writing the same name again replaces the earlier file, which lets a test change a resource
  // halfway.
  void Write(const std::string& name, const std::string& text, const std::string& ending = ".json") {
    std::filesystem::create_directories(dir.Path() / "Book/EndGame");
    std::ofstream(dir.Path() / "Book/EndGame" / (name + ending), std::ios::binary) << text;
  }
  // A downloaded pack replacing the resource at Book/EndGame/<name>.
  void Patch(const std::string& name, const std::string& entry, const std::string& type, const std::string& bytes) {
    std::filesystem::create_directories(data.Path() / "Update");
    // The file name is the resource path with its slashes replaced by "_!_", so the pack for
    // Book/EndGame/1 is Book_!_EndGame_!_1.
    std::ofstream(data.Path() / "Update" / ("Book_!_EndGame_!_" + name), std::ios::binary)
        << OriPlugin::Update::AssetPackWriter().Add(entry, type, bytes).ToBytes();
  }
  void Store(const std::string& progressJson) { client.player.unlockedEndGame = JObject::Parse(progressJson); }
  std::string Stored() const { return client.player.unlockedEndGame.ToString(); }

  Gomoku::Test::TempDir dir;
  Gomoku::Test::TempDir data;
  FakeClient client;
};

TEST_F(EndGameBooks, ChapterReadsItsLevelsFromTheBook) {
  auto chapter = EndGameChapter::Load(1);
  EXPECT_EQ(chapter->Index, 1);
  EXPECT_EQ(chapter->MaxIndex(), 3);
  // Levels count from 1 to MaxIndex(); a number outside that gives null and does not throw.
  EXPECT_EQ(chapter->GetLevel(0), nullptr);
  EXPECT_EQ(chapter->GetLevel(4), nullptr);

  auto first = chapter->GetLevel(1);
  EXPECT_EQ(first->Chapter, chapter.get());
  EXPECT_EQ(first->Index, 1);
  EXPECT_EQ(first->Name, "first");
  EXPECT_EQ(first->FEN, "7b");
  EXPECT_EQ(first->MoveList, (std::vector<int>{1799, 1800, 2056}));
  // Result and Winner are not in the book text; a level starts with these values.
  EXPECT_EQ(first->Result, GameResult::Mate);
  EXPECT_EQ(first->Winner, 0);
  EXPECT_EQ(first->index, 0);
  EXPECT_FALSE(first->IsOut);
  // The number is chapter * 10000 + level: 1 * 10000 + 1 here, and 30001 for the first level of
  // chapter 3.
  EXPECT_EQ(first->FullLevelNum(), 10001);

  auto second = first->NextLevel();
  EXPECT_EQ(second->Index, 2);
  EXPECT_EQ(second->Name, "");
  EXPECT_TRUE(second->MoveList.empty());  // no book line
  EXPECT_EQ(second->NextLevel()->NextLevel(), nullptr);

  auto setUp = GameInfo::LocalEndGame(second, false);
  EXPECT_EQ(setUp->Record, second);
}

TEST_F(EndGameBooks, ALevelKeepsItsChapterAlive) {
  // The chapter returned by Load is a temporary that is let go at the end of this statement, so
  // the calls below work only if the level itself holds on to it.
  auto level = EndGameChapter::Load(3)->GetLevel(1);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->NextLevel()->Index, 2);
  EXPECT_EQ(level->FullLevelNum(), 30001);
}

TEST_F(EndGameBooks, BadBooksFailWithAClearError) {
  // No such file gives a resource error, while the files below exist and fail in their content: an
  // object in place of the list, a second level without FEN, a move code as text, and a cut-off
  // text.
  EXPECT_THROW(EndGameChapter::Load(9), Engine::ResourceError);
  Write("4", R"({"FEN": "255"})");
  EXPECT_THROW(EndGameChapter::Load(4), JsonError);
  Write("5", R"([{"FEN": "255"}, {"name": "no position"}])");
  EXPECT_THROW(EndGameChapter::Load(5), JInvalidTypeException);
  Write("6", R"([{"FEN": "255", "moveList": [{"v": "7"}]}])");
  EXPECT_THROW(EndGameChapter::Load(6), JInvalidTypeException);
  Write("7", R"([{"FEN": "255")");
  EXPECT_THROW(EndGameChapter::Load(7), JsonError);
}

TEST_F(EndGameBooks, ProgressDefaultsAndChapterStates) {
  struct Case {
    const char* progress;
    int chapter, current, state;
  };
  // State 0 is locked, 1 open and 2 finished. A chapter counts as finished once the current level
  // passes 90, so 90 is still open and 91 is not. Chapter 1 is open even with nothing stored or
  // with 0, null and unreadable text count as 0, and a number in text form such as "7" is read as
  // a number.
  for (const Case& c : {Case{"{}", 1, 1, 1}, Case{"{}", 2, 0, 0}, Case{R"({"2": 3})", 2, 3, 1},
                        Case{R"({"2": 90})", 2, 90, 1}, Case{R"({"2": 91})", 2, 91, 2},
                        Case{R"({"1": 0})", 1, 0, 1}, Case{R"({"2": null})", 2, 0, 0},
                        Case{R"({"2": "broken"})", 2, 0, 0}, Case{R"({"1": "7"})", 1, 7, 1}}) {
    SCOPED_TRACE(std::string(c.progress) + " chapter " + std::to_string(c.chapter));
    Store(c.progress);
    // Create needs no book, so progress can be tested for a chapter without one.
    EXPECT_EQ(EndGameChapter::Create(c.chapter, nullptr)->CurrentIndex(), c.current);
    EXPECT_EQ((EndGameChapterInfo{c.chapter, ""}).GetState(), c.state);
  }
  EXPECT_TRUE(client.player.saves.empty());  // reading stores nothing
}

TEST_F(EndGameBooks, WinAdvancesOnlyTheCurrentLevel) {
  auto chapter = EndGameChapter::Load(1);
  // The stored number is the level to be solved next, so level 1 is already behind and only a win
  // at level 2 moves it, to 3.
  Store(R"({"1": 2})");
  EXPECT_FALSE(chapter->GetLevel(1)->Win());  // already solved
  EXPECT_TRUE(client.player.saves.empty());
  EXPECT_TRUE(chapter->GetLevel(2)->Win());
  EXPECT_EQ(Stored(), R"({"1":3})");
  ASSERT_EQ(client.player.saves.size(), 1u);
  EXPECT_TRUE(client.player.saves[0].upload);
  EXPECT_EQ(client.player.saves[0].map, R"({"1":3})");

  Store(R"({"1": 7})");
  EXPECT_FALSE(chapter->GetLevel(3)->Win());  // a lower level than the current one
  EXPECT_EQ(Stored(), R"({"1":7})");
}

TEST_F(EndGameBooks, WinningTheLastLevelUnlocksTheNextChapter) {
  // Chapter 3 has two levels. Winning the second moves its progress to 3, one past the end, and
  // sets chapter 4 to 1; each change is saved on its own, which makes two saves.
  Store(R"({"3": 2})");
  EXPECT_TRUE(EndGameChapter::Load(3)->GetLevel(2)->Win());
  EXPECT_EQ(Stored(), R"({"3":3,"4":1})");
  EXPECT_EQ(client.player.saves.size(), 2u);

  Store(R"({"3": 2, "4": 5})");  // the next chapter is already further on
  EXPECT_TRUE(EndGameChapter::Load(3)->GetLevel(2)->Win());
  // Unlocking must not set 5 back to 1, or the player would lose progress.
  EXPECT_EQ(Stored(), R"({"3":3,"4":5})");
}

TEST_F(EndGameBooks, UnLockOpensOnlyALockedChapter) {
  EndGameChapterInfo{2, ""}.UnLock();
  EXPECT_EQ(Stored(), R"({"2":1})");
  EndGameChapterInfo{2, ""}.UnLock();
  EndGameChapterInfo{1, ""}.UnLock();  // chapter 1 is open without progress
  // Of the three calls only the first changed anything, so only that one was saved.
  EXPECT_EQ(client.player.saves.size(), 1u);
}

TEST_F(EndGameBooks, NamesFollowTheLanguage) {
  auto chapter = EndGameChapter::Load(1);
  bool chinese = false;
  // The first function returns the key and its first argument in angle brackets, so the expected
  // texts show which key was asked for. The second tells whether the language is Chinese; it reads
  // the local variable by reference, so setting that later switches the language without a new
  // Install.
  LocalText::Install(
      [](std::string_view key, const std::vector<std::string>& args) {
        return "<" + std::string(key) + (args.empty() ? "" : " " + args[0]) + ">";
      },
      [&] { return chinese; });
  // Outside Chinese the level's own name "first" is not used; the number follows a translated
  // text.
  EXPECT_EQ(chapter->GetLevel(1)->DisplayName(), "<END_GAME_LEVEL_SUPER>1");
  const auto others = EndGameChapterInfo::Load();
  ASSERT_EQ(others.size(), 3u);
  EXPECT_EQ(others[2].Index, 3);
  EXPECT_EQ(others[2].Name, "<ChapterIndex 3>");

  chinese = true;
  EXPECT_EQ(chapter->GetLevel(3)->DisplayName(), "3 third");
  EXPECT_EQ(chapter->GetLevel(2)->DisplayName(), "<END_GAME_LEVEL_SUPER>2");  // no name of its own
  const auto inChinese = EndGameChapterInfo::Load();
  EXPECT_EQ(inChinese[0].Name, "入门");
  EXPECT_EQ(inChinese[1].Index, 2);
}

}  // namespace

namespace {

// A downloaded patch replaces the index, a chapter and the atlas; what it
// does not patch still comes from the built-in books.
TEST_F(EndGameBooks, DownloadedPatchesReplaceTheBuiltInBooksAndAtlas) {
  Write("EndGame", Engine::Testing::EncodePng(1, {{255, 0, 0, 255}}), ".png");
  Write("EndGame", R"({"sprites": [{"name": "Img1", "rect": [0, 0, 1, 1]}]})", ".atlas");
  Patch("index", "index", ".json", R"([{"name": "补丁一"}, {"name": "补丁二"}])");
  Patch("1", "1", ".json", R"([{"name": "patched", "FEN": "bB", "moveList": [{"v": 2056}]}])");
  // The pack is found under the atlas path but holds no entry of that name. The lookup does not
  // fall back to the built-in atlas, so chapter 1 gets no image although Img1 was written above.
  Patch("EndGame", "NotTheAtlas", ".atlas", "{}");  // a patch without the asset hides the built-in one
  LocalText::Install({}, [] { return true; });

  const auto chapters = EndGameChapterInfo::Load();
  ASSERT_EQ(chapters.size(), 2u);
  EXPECT_EQ(chapters[0].Name, "补丁一");
  EXPECT_EQ(chapters[1].Name, "补丁二");
  EXPECT_EQ(chapters[0].Img, nullptr);

  const auto patched = EndGameChapter::Load(1);
  ASSERT_EQ(patched->MaxIndex(), 1);
  EXPECT_EQ(patched->GetLevel(1)->Name, "patched");
  EXPECT_EQ(patched->GetLevel(1)->MoveList, std::vector<int>{2056});
  // Chapter 3 has no pack, so its two built-in levels remain.
  EXPECT_EQ(EndGameChapter::Load(3)->MaxIndex(), 2);  // built in
}

TEST_F(EndGameBooks, ChapterImagesComeFromTheAtlasWhenThereIsOne) {
  for (const auto& chapter : EndGameChapterInfo::Load()) EXPECT_EQ(chapter.Img, nullptr);  // no atlas

  // The image is two pixels wide, one for each sprite. A chapter takes the sprite named "Img" plus
  // its number, and the atlas leaves out Img2 so that chapter 2 has none.
  Write("EndGame", Engine::Testing::EncodePng(2, {{255, 0, 0, 255}, {0, 0, 255, 255}}), ".png");
  Write("EndGame", R"({"sprites": [{"name": "Img1", "rect": [0, 0, 1, 1]}, {"name": "Img3", "rect": [1, 0, 1, 1]}]})",
        ".atlas");
  const auto chapters = EndGameChapterInfo::Load();
  ASSERT_EQ(chapters.size(), 3u);
  ASSERT_NE(chapters[0].Img, nullptr);
  EXPECT_EQ(chapters[0].Img->Name(), "Img1");
  EXPECT_EQ(chapters[1].Img, nullptr);  // no sprite of its own
  ASSERT_NE(chapters[2].Img, nullptr);
  EXPECT_EQ(chapters[2].Img->Name(), "Img3");

  Write("EndGame", R"({"sprites": [{"name": "Img1", "rect": [0, 0, 9, 9]}]})", ".atlas");  // outside its image
  Engine::LogCapture log;
  // A broken atlas costs the chapters only their images: the list still loads in full, and the
  // error is logged once, not once for each chapter.
  const auto withBrokenAtlas = EndGameChapterInfo::Load();
  ASSERT_EQ(withBrokenAtlas.size(), 3u);
  EXPECT_EQ(withBrokenAtlas[0].Img, nullptr);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
