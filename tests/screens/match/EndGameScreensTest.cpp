// The endgame chapter list and level map on the game's own templates with
// a real client: chapter states from the stored progress, a locked chapter
// refused without coins and opened with them, the map's point states and
// its scroll, slots beyond a chapter's levels, and a level played on the
// real board to its end, storing the progress and opening the next level.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CChessBoard.h"
#include "core/EndGameChapterInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/json/JToken.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/match/EndGameChapterBoard.h"
#include "screens/match/EndGameChapterItem.h"
#include "screens/shell/CommonDialog.h"
#include "tests/screens/match/EndGameFixture.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using Match::EndGameChapterBoard;
using Match::EndGameChapterItem;
using Match::EndGameMapBoard;

class EndGameScreensTest : public EndGameFixture {
 protected:
  // The shown cell of a chapter, or none.
  EndGameChapterItem* Cell(int chapter) const {
    auto* list = Find<SimpleScroller>("List");
    if (!list) return nullptr;
    for (auto* cell : list->content->gameObject()->GetComponentsInChildren<EndGameChapterItem>())
      if (cell->info.Index == chapter) return cell;
    return nullptr;
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
  // "lock", "going" or "passed": the one state mark a cell shows.
  static std::string Mark(const EndGameChapterItem& cell) {
    std::string marks;
    if (Shown(cell.lockObj)) marks += "lock";
    if (Shown(cell.goingObj)) marks += "going";
    if (Shown(cell.passedObj)) marks += "passed";
    return marks;
  }
  Shell::CommonDialog* Dialog() const { return Find<Shell::CommonDialog>(); }
  void Answer(bool yes) {
    Shell::CommonDialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    (yes ? dialog->BtnConfirm : dialog->BtnCancel)->Press();
    Run(0.1f);
  }
  std::string FlagOf(int level) const {
    const Match::EndGameMapPoint& point = Point(level);
    if (!point.flagSp->gameObject()->ActiveSelf()) return "none";
    return point.flagSp->sprite() == point.flag1 ? "current" : point.flagSp->sprite() == point.flag2 ? "solved" : "?";
  }
  static bool Clickable(const Match::EndGameMapPoint& point) { return point.Clickable(); }
  std::string StoredProgress() const {
    return OriPlugin::Security::EncryptedPrefs::GetString(Player().Key("EndGame"), "");
  }

  void OpenChapters() {
    EndGameChapterBoard::Show();
    Run(0.2f);
  }
};

TEST_F(EndGameScreensTest, TheListShowsEachChapterLockedOpenOrDoneFromTheStoredProgress) {
  SetProgress(3, 91);
  SetProgress(4, 12);
  OpenChapters();
  ASSERT_TRUE(EndGameChapterBoard::Group);
  ASSERT_EQ(EndGameChapterBoard::Group->Items().size(), 3u);  // top panel, bottom bar, list
  const std::pair<int, const char*> expected[] = {{1, "going"}, {2, "lock"}, {3, "passed"}, {4, "going"}};
  for (const auto& [chapter, mark] : expected) {
    EndGameChapterItem* cell = Cell(chapter);
    ASSERT_TRUE(cell) << chapter;
    EXPECT_EQ(Mark(*cell), mark) << chapter;
    EXPECT_EQ(Shown(cell->title), std::string(mark) != "lock") << chapter;
    EXPECT_EQ(cell->chapterNameLabel->text(), "Chapter " + std::to_string(chapter));
    EXPECT_TRUE(cell->bg->sprite()) << chapter;
  }
  menu->Back(true);
  EXPECT_FALSE(EndGameChapterBoard::Group);
}

TEST_F(EndGameScreensTest, AnOpenChapterOpensItsMapAtTheCurrentLevel) {
  SetProgress(1, 8);
  OpenChapters();
  Tap(ScreenOf(*Cell(1)));
  EndGameMapBoard* map = Map();
  ASSERT_TRUE(map);
  EXPECT_EQ(map->chapter->Index, 1);
  ASSERT_EQ(map->list.size(), 90u);
  EXPECT_EQ(FlagOf(1), "solved");
  EXPECT_EQ(FlagOf(7), "solved");
  EXPECT_EQ(FlagOf(8), "current");
  EXPECT_EQ(FlagOf(9), "none");
  EXPECT_TRUE(Clickable(Point(8)));
  EXPECT_FALSE(Clickable(Point(9)));
  EXPECT_EQ(Point(8).descLabel->text(), "Level 8");
  // Level 8 is the third slot of the second segment from the bottom; on the
  // phone the map is not scaled and that segment's foot comes to the bottom.
  EXPECT_FLOAT_EQ(EndGameMapBoard::contentScale, 1);
  const auto* segment = static_cast<const Engine::RectTransform*>(Point(8).transform()->Parent()->Parent());
  EXPECT_FLOAT_EQ(map->mapContent->AnchoredPosition().y, -segment->AnchoredPosition().y);
  EXPECT_LT(ScreenOf(Point(8)).y, design.y);
  EXPECT_GT(ScreenOf(Point(8)).y, 0);
  // A tap on a level not yet reached opens nothing.
  Tap(ScreenOf(Point(9)));
  EXPECT_FALSE(ShownGame());
}

TEST_F(EndGameScreensTest, ALockedChapterIsRefusedWithoutCoinsAndOpensForThem) {
  struct Case {
    bool videoReady;
    const char* tip;
  };
  for (const Case& c : {Case{false, "No video is available right now. Please try again later."},
                        Case{true, "Not enough coins"}}) {
    host->Script(IdOf("isVideoAdsReady"), FakeNativeHost::Reply::Returns(c.videoReady));
    Player().SetCoin(3999);
    OpenChapters();
    Tap(ScreenOf(*Cell(2)));
    ASSERT_TRUE(Dialog());
    EXPECT_EQ(Dialog()->ContentText->text(), "Unlock this chapter for 4000 coins?");
    Answer(true);
    Answer(false);  // the player module's own offer of a video
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(Player().Coin(), 3999);
    EXPECT_EQ(EndGameChapter::Create(2, nullptr)->CurrentIndex(), 0);
    EXPECT_FALSE(Map());
    menu->Back(true);
    Run(3);
  }

  Player().SetCoin(4500);
  OpenChapters();
  Tap(ScreenOf(*Cell(2)));
  Answer(true);
  EXPECT_EQ(Player().Coin(), 500);
  EXPECT_EQ(Player().LocalCoinRecord()["unlock"].OptInt(0), 1);
  EXPECT_NE(StoredProgress().find(R"("2":1)"), std::string::npos) << StoredProgress();
  ASSERT_TRUE(Map());
  EXPECT_EQ(Map()->chapter->Index, 2);
  EXPECT_EQ(FlagOf(1), "current");
  menu->Back(true);
  Run(0.2f);
  EXPECT_EQ(Mark(*Cell(2)), "going");  // the list reads the progress again
}

TEST_F(EndGameScreensTest, SlotsBeyondTheChaptersLevelsAreHidden) {
  auto levels = OriPlugin::Data::Json::JToken::Parse(
      R"([{"FEN": "255", "moveList": [{"v": 1799}]}, {"FEN": "255"}, {"name": "three", "FEN": "255"}])");
  for (const int progress : {2, 4}) {
    SetProgress(9, progress);
    EndGameMapBoard::Show(EndGameChapter::Create(9, levels.GetArray()), "");
    Run(0.1f);
    EndGameMapBoard* map = Map();
    ASSERT_TRUE(map);
    ASSERT_EQ(map->list.size(), 90u);
    for (int level = 1; level <= 90; ++level) {
      const Engine::GameObject* slot = Point(level).transform()->Parent()->gameObject();
      EXPECT_EQ(slot->ActiveSelf(), level <= 3) << level;
      EXPECT_EQ(Point(level).level != nullptr, level <= 3) << level;
    }
    EXPECT_EQ(FlagOf(3), progress == 4 ? "solved" : "none");
    // Past the last level the map rests on the last one, in the first segment.
    const auto* bottom = static_cast<const Engine::RectTransform*>(Point(1).transform()->Parent()->Parent());
    EXPECT_FLOAT_EQ(map->targetY, -bottom->AnchoredPosition().y);
    menu->Back(true);
  }
}

TEST_F(EndGameScreensTest, ALevelWonOnItsBookLineStoresTheProgressAndOpensTheNext) {
  OpenChapters();
  Tap(ScreenOf(*Cell(1)));
  Tap(ScreenOf(Point(1)));
  const std::shared_ptr<GameInfo> info = ShownGame();
  ASSERT_TRUE(info);
  EXPECT_FALSE(Match::GameBoard::Ins()->deskInfo);
  EXPECT_EQ(CChess::gameInfo, info);
  EXPECT_EQ(info->Mode, GameMode::LocalEndGame);
  auto level = std::dynamic_pointer_cast<EndGameLevel>(info->Record);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Index, 1);
  EXPECT_EQ(level->Chapter->Index, 1);

  // Black plays the book's moves; the computer answers with the book's replies.
  CChess* chess = CChess::Ins();
  ASSERT_TRUE(chess);
  Run(0.1f);
  const std::vector<int> line = level->MoveList;
  for (size_t i = 0; i < line.size() && chess->State == GameState::Playing; i += 2) {
    chess->OnBoardClick(line[i] >> 8, line[i] & 255, false);
    Run(1.2f, 0.1f);
  }
  ASSERT_EQ(chess->State, GameState::End);
  EXPECT_EQ(chess->WinSide, 0);
  EXPECT_EQ(Player().LocalCoinRecord()["win"].OptInt(0), 1) << "the level's win is settled once";
  EXPECT_NE(StoredProgress().find(R"("1":2)"), std::string::npos) << StoredProgress();

  Run(1.5f);
  menu->Back(true);  // the result dialog
  menu->Back(true);  // the game screen closes; the map comes back
  Run(0.1f);
  ASSERT_TRUE(Map());
  EXPECT_EQ(FlagOf(1), "solved");
  EXPECT_EQ(FlagOf(2), "current");
  EXPECT_TRUE(Clickable(Point(2)));
  EXPECT_FALSE(Clickable(Point(3)));
}

TEST_F(EndGameScreensTest, SolvingAChaptersLastLevelOpensTheNextChapter) {
  SetProgress(1, 90);
  OpenChapters();
  Tap(ScreenOf(*Cell(1)));
  EXPECT_EQ(FlagOf(90), "current");
  EXPECT_TRUE(Point(90).level->Win());
  menu->Back(true);
  Run(0.2f);
  EXPECT_EQ(Mark(*Cell(1)), "passed");
  EXPECT_EQ(Mark(*Cell(2)), "going");
  Tap(ScreenOf(*Cell(1)));
  EXPECT_EQ(FlagOf(90), "solved");
}

}  // namespace
}  // namespace Gomoku::Test
