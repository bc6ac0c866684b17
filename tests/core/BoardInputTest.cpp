// The board view's geometry and the tap, drag and TV inputs, driven by
// injected screen positions on the real board template.
#include <gtest/gtest.h>

#include "core/CChessRecord.h"
#include "core/ClickConfirmPiece.h"
#include "core/DragToPutChess.h"
#include "core/screens/BoardFocusItem.h"
#include "core/screens/HintBtn.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "tests/core/MatchFixture.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusManager.h"

namespace Gomoku::Test {
namespace {

// Every test gets both input components of the board. Which of them is enabled depends on the
// PieceType setting, which the drag tests below change.
class BoardInputTest : public MatchTest {
 protected:
  // Goes through a screen position and the event system, so the conversion from screen to board
  // point is tested too. Calling OnPointClick directly skips that part.
  void Tap(int x, int y) { Events().Tap(ScreenOf(x, y)); }
  ClickConfirmPiece& Clicks() const { return *board_->GetComponent<ClickConfirmPiece>(); }
  DragToPutChess& Drags() const { return *board_->GetComponent<DragToPutChess>(); }
};

// A square number holds the column in its low four bits and the row above them. Rows are 16
// numbers apart but have 15 points, so numbers ending in 15 name no point and are skipped; 225 of
// the 240 are checked. Points lie 50 apart, so square 17, at column 1 and row 1, is at (-300,
// -300).
TEST_F(BoardInputTest, SquaresAndPositionsRoundTrip) {
  OpenBoard();
  EXPECT_EQ(Board().squareSizeX, 50);
  EXPECT_EQ(Board().squareSizeY, -50);
  EXPECT_EQ(Board().PieceSize, 50);
  for (int sq = 0; sq < 16 * 15; ++sq) {
    if ((sq & 15) == 15) continue;
    ASSERT_EQ(Board().PosToSq(Board().SqToPos(sq)), sq);
    ASSERT_EQ(Board().WorldPosToSq(board_->transform()->TransformPoint(Board().SqToPos(sq))), sq);
  }
  EXPECT_EQ(Board().SqToPos(0).x, -350);
  EXPECT_EQ(Board().SqToPos(0).y, -350);
}

// A tie goes to the even neighbour, so 0.5 and 2.5 go down while 1.5 goes up. Rounding halves away
// from zero would give 1 and 3 for the first two. Since results are not clamped, a caller has to
// check the range itself: -1 and -16 below are not points.
TEST_F(BoardInputTest, HalvesRoundToTheEvenPointAndNothingIsClamped) {
  OpenBoard();
  const struct {
    float quotient;
    int rounded;
  } halves[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {0.49f, 0}, {0.51f, 1}};
  for (const auto& c : halves) EXPECT_EQ(CChessBoard::Round(c.quotient), c.rounded) << c.quotient;
  EXPECT_EQ(Board().PosToSq({-350 + 25, -350}), 0);   // x halfway between 0 and 1
  EXPECT_EQ(Board().PosToSq({-350 + 75, -350}), 2);   // between 1 and 2
  EXPECT_EQ(Board().PosToSq({-400, -350}), -1);       // off the grid borrows from y
  EXPECT_EQ(Board().PosToSq({-350, -400}), 16 * -1);  // row -1
}

// Placing takes two taps on the same point: the first shows goFlag there, the second places the
// stone and hides it. While the computer is to move, even two taps on one point add nothing. The
// wait gives it time to answer, after which there are two stones and side 0 is to move again.
TEST_F(BoardInputTest, TheRoadOfOneMoveAgainstTheComputer) {
  Start(GameInfo::LocalAi(3, nullptr));
  Tap(3, 4);
  EXPECT_EQ(Chess().TotalMoves(), 0);  // the first tap only marks
  ASSERT_TRUE(Clicks().goFlag->ActiveSelf());
  EXPECT_EQ(static_cast<Engine::Vector2>(Clicks().goFlag->transform()->LocalPosition()),
            Board().SqToPos(CChessBoard::LocToSq(3, 4)));
  Tap(3, 4);
  ASSERT_EQ(Chess().TotalMoves(), 1);
  EXPECT_EQ(Chess().Pos->PieceBoard[3][4], 1);
  EXPECT_FALSE(Clicks().goFlag->ActiveSelf());
  EXPECT_EQ(static_cast<Engine::Vector2>(Chess().PieceStack.back().QiZi->transform()->LocalPosition()),
            Board().SqToPos(CChessBoard::LocToSq(3, 4)));
  EXPECT_EQ(audio.sfx.played, std::vector<std::string>{"Sound/Click"});
  EXPECT_EQ(log, (std::vector<std::string>{"Start", "Move"}));
  Tap(5, 5);
  Tap(5, 5);  // the computer's turn: the taps place nothing
  EXPECT_EQ(Chess().TotalMoves(), 1);
  Wait();
  EXPECT_EQ(Chess().TotalMoves(), 2);
  EXPECT_EQ(Chess().NowSide(), 0);
  EXPECT_EQ(LiveStones(), 2);
}

// A tap on a different point moves the mark instead of placing, so (1, 1) stays empty. When the
// marked point is filled by another route, the confirming tap adds no stone and the mark stays
// where it was.
TEST_F(BoardInputTest, TapsMoveTheMarkAndATakenPointLeavesIt) {
  Start(GameInfo::LocalPvp());
  Tap(1, 1);
  Tap(2, 2);
  Tap(2, 2);
  EXPECT_EQ(Chess().Pos->PieceBoard[2][2], 1);
  EXPECT_EQ(Chess().Pos->PieceBoard[1][1], 0);

  Tap(6, 6);                         // white marks (6, 6)
  Chess().OnBoardClick(6, 6, true);  // and the point is taken from elsewhere
  Tap(6, 6);
  EXPECT_EQ(Chess().TotalMoves(), 2);
  EXPECT_TRUE(Clicks().goFlag->ActiveSelf());
  EXPECT_EQ(Clicks().PiecePoint, (Engine::Vector2{6, 6}));
}

// A single tap after the restart is enough to place, because the mark on (9, 9) from before still
// counts as the first tap.
TEST_F(BoardInputTest, AMarkLeftAtTheEndSurvivesARestart) {
  Start(GameInfo::LocalPvp());
  Tap(9, 9);
  Chess().Restart();
  Tap(9, 9);
  EXPECT_EQ(Chess().Pos->PieceBoard[9][9], 1);
}

// One click is enough here: the hint places at once, without the marking step that taps need.
TEST_F(BoardInputTest, TheHintPlacesOnThePointUnderTheFocus) {
  Start(GameInfo::LocalPvp());
  board_->AddComponent<HintBtn>()->OnClick();  // the button stands on the board's centre
  EXPECT_EQ(Chess().Pos->PieceBoard[7][7], 1);
}

TEST_F(BoardInputTest, ATouchBeyondTheEdgeTakesTheEdgePoint) {
  Start(GameInfo::LocalPvp());
  const Engine::Vector2 corner = ScreenOf(14, 14);
  Events().Tap({corner.x + 20, corner.y + 20});  // on the frame, off the grid
  Events().Tap({corner.x + 20, corner.y + 20});
  EXPECT_EQ(Chess().Pos->PieceBoard[14][14], 1);
}

// PieceType false selects dragging instead of tapping. It is set before any test starts a match,
// because the tests find the choice already made once Start returns.
class DragInputTest : public BoardInputTest {
 protected:
  void SetUp() override {
    BoardInputTest::SetUp();
    SetPref("PieceType", false);
  }
  // Press at a point, hold for `seconds` of game time, release.
  void Press(Engine::Vector2 at, float seconds) {
    // The length of the hold decides the outcome: the tests use 0.3 s for a press that places a
    // stone and 0.05 s for one that is too quick.
    Events().PointerDown(at);
    Wait(seconds, 0.05f);
    Events().PointerUp(at);
  }
};

// Exactly one of the two inputs is enabled. The preview takes the colour of the side to move,
// black at the start, and two taps without any hold place nothing.
TEST_F(DragInputTest, TheSettingChoosesTheInput) {
  Start(GameInfo::LocalPvp());
  EXPECT_FALSE(Clicks().Enabled());
  EXPECT_TRUE(Drags().Enabled());
  ASSERT_TRUE(Drags().sprHeizi && Drags().sprBaizi);
  Events().PointerDown(ScreenOf(7, 4));
  EXPECT_EQ(Drags().imgae->sprite(), Drags().sprHeizi);
  Events().PointerUp(ScreenOf(7, 4));
  Tap(7, 7);
  Tap(7, 7);
  EXPECT_EQ(Chess().TotalMoves(), 0);
}

// The stone lands three rows above the touched row, so a press at (7, 4) fills (7, 7). The result
// is capped at the last row: 12 + 3 would be 15, and the stone goes to 14.
TEST_F(DragInputTest, AHeldPressPlacesThreeRowsBeyondTheFinger) {
  Start(GameInfo::LocalPvp());
  Press(ScreenOf(7, 4), 0.3f);
  EXPECT_EQ(Chess().Pos->PieceBoard[7][7], 1);
  EXPECT_FALSE(Drags().Chess->ActiveSelf());

  // A drag from (2, 2) to (10, 9) puts white on (10, 12).
  Events().PointerDown(ScreenOf(2, 2));
  // This wait and the next add up to 0.25 s of holding, spread around the moves, so the release
  // counts as a drag and not as a quick tap.
  Wait(0.1f, 0.05f);
  Events().PointerMove(ScreenOf(6, 5));
  Wait(0.15f, 0.05f);
  Events().PointerMove(ScreenOf(10, 9));
  EXPECT_EQ(static_cast<Engine::Vector2>(Drags().Chess->transform()->LocalPosition()),
            Board().SqToPos(CChessBoard::LocToSq(10, 12)));
  Events().PointerUp(ScreenOf(10, 9));
  EXPECT_EQ(Chess().Pos->PieceBoard[10][12], -1);
  EXPECT_EQ(Chess().TotalMoves(), 2);

  Press(ScreenOf(3, 12), 0.3f);  // rows from 11 on show the preview on row 14
  EXPECT_EQ(Chess().Pos->PieceBoard[3][14], 1);
}

// Five quick presses give three tips, so it is the cap and not the number of presses that ends
// them. None of the five places a stone.
TEST_F(DragInputTest, QuickTapsTipAtMostThreeTimesOnTheOwnTurn) {
  Start(GameInfo::LocalAi(1, nullptr));
  for (int i = 0; i < 5; ++i) Press(ScreenOf(7, 4), 0.05f);
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_EQ(std::count(tip.texts.begin(), tip.texts.end(), "DRAG_TO_PUT"), 3);
  Drags().SetEnabled(false);
  Drags().SetEnabled(true);
  Press(ScreenOf(7, 4), 0.3f);  // placed; now the computer's turn
  Press(ScreenOf(1, 1), 0.05f);
  EXPECT_EQ(Drags().tipTimes, 3);  // out of turn: no tip, none used up
  EXPECT_EQ(Chess().TotalMoves(), 1);
}

// The second press is handed straight to the component while the first is still down. The log line
// is the sign that it was turned away.
TEST_F(DragInputTest, ASecondPressDuringADragIsRefused) {
  Start(GameInfo::LocalPvp());
  Events().PointerDown(ScreenOf(2, 2));
  Events().PointerMove(ScreenOf(4, 4));
  Engine::LogCapture capture;
  Engine::PointerEventData second;
  Drags().OnPointerDown(second);
  EXPECT_TRUE(capture.Has(Engine::LogLevel::Info, "IsDraging"));
}

class TvInputTest : public BoardInputTest {
 protected:
  // tvMode has to be set before the board opens, since that is when the focus cells are made.
  void SetUp() override {
    BoardInputTest::SetUp();
    client.config.tvMode = true;
  }
  // Cells are stored 15 to each x, so (3, 9) is item 54. This differs from the square numbers,
  // which are spaced 16 apart.
  BoardFocusItem& Cell(int x, int y) const {
    return *Board().items[static_cast<size_t>(15 * x + y)]->GetComponent<BoardFocusItem>();
  }
};

// Clicking a cell follows the same two steps as tapping: mark, then place.
TEST_F(TvInputTest, TheCellsPlaceThroughTheMarker) {
  Start(GameInfo::LocalPvp());
  ASSERT_EQ(Board().items.size(), 225u);
  EXPECT_EQ(Cell(3, 9).pos, (Engine::Vector2{3, 9}));
  EXPECT_EQ(static_cast<Engine::Vector2>(Cell(3, 9).transform()->LocalPosition()),
            Board().SqToPos(CChessBoard::LocToSq(3, 9)));
  EXPECT_TRUE(Cell(7, 7).FirstFocus);
  EXPECT_TRUE(Cell(3, 9).Enabled());
  Cell(3, 9).OnClick();
  Cell(3, 9).OnClick();
  EXPECT_EQ(Chess().Pos->PieceBoard[3][9], 1);

  // Black has just played (3, 9), so white moves first in each round. After four rounds white
  // holds (0..3, 5) and black (0..3, 0), and white's next stone makes five before black can.
  for (int i = 0; i < 4; ++i) {
    Chess().OnBoardClick(i, 5, false);
    Chess().OnBoardClick(i, 0, false);
  }
  Chess().OnBoardClick(4, 5, false);  // white's (0..4, 5) ends the match
  ASSERT_EQ(Chess().State, GameState::End);
  // (0, 1) is still empty, so it is the end of the match and not a stone that disables the cell.
  EXPECT_FALSE(Cell(0, 1).Enabled());
}

// The remote on the board through the focus layer: the centre cell takes
// the focus, an arrow moves it one point, OK twice places the stone there.
TEST_F(TvInputTest, TheRemoteMovesOverTheCellsAndOkTwicePlaces) {
  auto* manager = OriPlugin::Focus::FocusManager::Ins();
  manager->SetEnable(true);
  auto* finger = Engine::GameObject::Create<Engine::RectTransform>("Finger")->AddComponent<FocusFinger>();
  OpenBoard();
  board_->AddComponent<OriPlugin::Focus::FocusRoot>();  // as every screen group has in TV mode
  Start(GameInfo::LocalPvp());
  // A tick follows both the press and the release, so each is seen in a frame of its own.
  // Otherwise two presses of Return could merge into one.
  const auto key = [](Engine::KeyCode code) {
    Engine::Input::PressKey(code);
    Engine::Runtime::Tick(0.1f);
    Engine::Input::ReleaseKey(code);
    Engine::Runtime::Tick(0.1f);
  };
  Wait(0.3f);
  ASSERT_EQ(manager->CurrentFocusItem.Get(), &Cell(7, 7));
  EXPECT_EQ(finger->Item(), &Cell(7, 7));
  key(Engine::KeyCode::RightArrow);
  key(Engine::KeyCode::UpArrow);
  ASSERT_EQ(manager->CurrentFocusItem.Get(), &Cell(8, 8));
  key(Engine::KeyCode::Return);
  EXPECT_EQ(Chess().TotalMoves(), 0);  // the first press only marks
  key(Engine::KeyCode::Return);
  EXPECT_EQ(Chess().Pos->PieceBoard[8][8], 1);

  board_->AddComponent<HintBtn>()->OnClick();  // the hint stops the highlight
  EXPECT_FALSE(finger->Enabled());
}

// tvMode is on here as well, so the missing cells are due to the replay mode alone. The match info
// is set by hand because the board is opened without starting a match.
TEST_F(TvInputTest, ReplaysHaveNoCells) {
  CChess::gameInfo = GameInfo::ViewRecord(std::make_shared<CChessRecord>("", std::vector<int>{}, GameResult::Draw, -1),
                                          nullptr, nullptr, false);
  OpenBoard();
  EXPECT_TRUE(Board().items.empty());
}

// The watcher lives until the end of the test, so it covers every attempt. The cell is disabled,
// and the click component, screen taps and the hint button are each tried without placing a stone.
TEST_F(TvInputTest, WhileSpectatingNoLocalInputPlacesAStone) {
  FakeWatchBoard watching;
  Start(GameInfo::LocalPvp());
  EXPECT_FALSE(Cell(0, 0).Enabled());
  Clicks().OnPointClick({4, 4});
  Clicks().OnPointClick({4, 4});
  Tap(5, 5);
  Tap(5, 5);
  board_->AddComponent<HintBtn>()->OnClick();
  EXPECT_EQ(Chess().TotalMoves(), 0);
  Chess().OnBoardClick(6, 6, true);  // the watched players' stones still come in
  EXPECT_EQ(Chess().TotalMoves(), 1);
}

}  // namespace
}  // namespace Gomoku::Test
