// The replay controls on a small screen of their own beside the real board
// and match controller replaying a record: the step buttons follow the
// position, the label counts the moves, and auto-play plays the record to
// its end at once and then a move a second, locking the steps meanwhile.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/CChessRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/match/AutoBtn.h"
#include "screens/match/EndGameComponents.h"
#include "screens/match/StepBtn.h"
#include "tests/core/MatchFixture.h"
#include "tests/screens/shell/ShellScene.h"
#include "ui/focus/FocusItem.h"
#include "ui/util/UiGrey.h"

namespace Gomoku::Test {
namespace {

using OriUI::UiGrey;

// Black's five on row 7 never comes: the record is a draw of seven moves.
const std::vector<int> kMoves = {7 * 256 + 7, 8 * 256 + 8, 6 * 256 + 7, 9 * 256 + 9, 10 * 256 + 3, 1 * 256 + 1,
                                 12 * 256 + 12};

class ReplayControlsTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Match::RegisterEndGameComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
  }

  void Open(std::shared_ptr<CChessRecord> record) {
    OpenBoard();
    std::ifstream file(std::string(GOMOKU_SOURCE_DIR) + "/tests/screens/match/ReplayControls.prefab");
    std::stringstream text;
    text << file.rdbuf();
    // As on the game screen: the controls exist before the replay starts.
    controls = Engine::Template::Parse(text.str())->Instantiate(board_->transform()->Parent());
    Start(GameInfo::ViewRecord(std::move(record), nullptr, nullptr, false));
    Engine::Runtime::Tick(0.02f);
  }
  void Replay() { Open(std::make_shared<CChessRecord>("255", kMoves, GameResult::Draw, -1)); }

  template <class T>
  T* Part(const char* path) const {
    return controls->transform()->Find(path)->gameObject()->template GetComponent<T>();
  }
  Engine::Button& Button(const char* path) const { return *Part<Engine::Button>(path); }
  // The button's click as a tap delivers it.
  void Click(const char* path) const {
    OriPlugin::Focus::FocusItem::SendClick(controls->transform()->Find(path)->gameObject());
  }
  // Whether the step button can be used: interactable and not greyed.
  bool Usable(const char* path) const {
    return Button(path).IsInteractable() && !UiGrey::IsGrey(Part<Engine::Image>(path));
  }
  std::string Label() const { return Part<Engine::Text>("Step")->text(); }
  bool Shows(const char* path) const { return controls->transform()->Find(path)->gameObject()->ActiveSelf(); }
  Match::AutoBtn& Auto() const { return *Part<Match::AutoBtn>("Auto"); }

  Engine::GameObject* controls = nullptr;
};

TEST_F(ReplayControlsTest, TheStepsFollowThePositionAndTheLabelCountsTheMoves) {
  Replay();
  EXPECT_EQ(Label(), "Move 0/7");
  EXPECT_FALSE(Usable("Back"));
  EXPECT_TRUE(Usable("Next"));
  EXPECT_TRUE(Shows("Auto/Play"));
  EXPECT_FALSE(Shows("Auto/Stop"));

  Click("Back");  // nothing to take back
  EXPECT_EQ(Chess().TotalMoves(), 0);
  Click("Next");
  Click("Next");
  EXPECT_EQ(Chess().TotalMoves(), 2);
  EXPECT_EQ(Chess().Pos->PieceBoard[8][8], -1);
  EXPECT_EQ(Label(), "Move 2/7");
  EXPECT_TRUE(Usable("Back"));
  Click("Back");
  EXPECT_EQ(Chess().TotalMoves(), 1);
  EXPECT_EQ(Label(), "Move 1/7");

  for (int i = 0; i < 6; ++i) Click("Next");
  EXPECT_EQ(Chess().TotalMoves(), 7);
  EXPECT_FALSE(Usable("Next"));
  Click("Next");
  EXPECT_EQ(Chess().TotalMoves(), 7);
  EXPECT_EQ(Label(), "Move 7/7");
}

TEST_F(ReplayControlsTest, AutoPlayPlaysAtOnceThenOneMoveASecondToTheEnd) {
  Replay();
  Click("Auto");
  EXPECT_TRUE(Auto().autoPlay);
  EXPECT_TRUE(Shows("Auto/Stop"));
  EXPECT_FALSE(Shows("Auto/Play"));
  EXPECT_FALSE(Usable("Back"));
  EXPECT_FALSE(Usable("Next"));
  Engine::Runtime::Tick(0.02f);
  EXPECT_EQ(Chess().TotalMoves(), 1);  // the first move follows at once

  Click("Next");  // locked while auto-play runs
  EXPECT_EQ(Chess().TotalMoves(), 1);
  Wait(0.9f);
  EXPECT_EQ(Chess().TotalMoves(), 1);
  Wait(0.2f);
  EXPECT_EQ(Chess().TotalMoves(), 2);
  EXPECT_EQ(Label(), "Move 2/7");

  Wait(5.2f);
  EXPECT_EQ(Chess().TotalMoves(), 7);
  EXPECT_TRUE(Auto().autoPlay);  // it stops one pace after the last move
  Wait(1.1f);
  EXPECT_FALSE(Auto().autoPlay);
  EXPECT_TRUE(Shows("Auto/Play"));
  EXPECT_FALSE(Usable("Next"));
  EXPECT_TRUE(Usable("Back"));
  EXPECT_EQ(Label(), "Move 7/7");
  EXPECT_EQ(Chess().State, GameState::Playing);  // a replay is never judged to an end

  // Switched on at the end, it plays nothing and switches off at once.
  Click("Auto");
  Engine::Runtime::Tick(0.02f);
  EXPECT_FALSE(Auto().autoPlay);
  EXPECT_EQ(Chess().TotalMoves(), 7);
}

TEST_F(ReplayControlsTest, AClickOrARestartStopsAutoPlayAndTheStepsAreReadAgain) {
  Replay();
  Click("Auto");
  Wait(1.5f);
  EXPECT_EQ(Chess().TotalMoves(), 2);
  Click("Auto");
  EXPECT_FALSE(Auto().autoPlay);
  EXPECT_TRUE(Usable("Back"));
  EXPECT_TRUE(Usable("Next"));
  Wait(2);
  EXPECT_EQ(Chess().TotalMoves(), 2);

  Click("Auto");
  Wait(0.5f);
  Chess().Restart();
  EXPECT_FALSE(Auto().autoPlay);
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_FALSE(Usable("Back"));
  EXPECT_TRUE(Usable("Next"));
  EXPECT_EQ(Label(), "Move 0/7");
  Wait(2);
  EXPECT_EQ(Chess().TotalMoves(), 0);
}

TEST_F(ReplayControlsTest, WithoutARecordTheLabelIsEmptyAndAutoPlayStopsAtOnce) {
  Open(nullptr);
  EXPECT_EQ(Label(), "");
  Click("Auto");
  Engine::Runtime::Tick(0.02f);
  EXPECT_FALSE(Auto().autoPlay);
  EXPECT_EQ(Chess().TotalMoves(), 0);
}

}  // namespace
}  // namespace Gomoku::Test
