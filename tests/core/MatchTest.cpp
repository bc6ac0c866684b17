// Whole matches on the real board template, driven frame by frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CChessRecord.h"
#include "core/EndGameChapter.h"
#include "core/EndGameLevel.h"
#include "core/TimeOption.h"
#include "core/VeDidaPiece.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "tests/core/MatchFixture.h"

namespace Gomoku::Test {
namespace {

// Scans row by row from (0, 0) and returns the packed square, or -1 on a full board.
int FirstFree(const CChess& chess) {
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x)
      if (chess.Pos->PieceBoard[x][y] == 0) return CChessBoard::LocToSq(x, y);
  return -1;
}

// Child 0 of a stone is the last-move mark and child 1 the highlight of a five, so both helpers
// depend on the order of children in the stone template.
bool Marked(const Piece& piece) { return piece.QiZi->transform()->GetChild(0)->gameObject()->ActiveSelf(); }

bool Highlighted(const Piece& piece) { return piece.QiZi->transform()->GetChild(1)->gameObject()->ActiveSelf(); }

class LocalMatchTest : public MatchTest {
 protected:
  // The local player takes the first free point whenever it is his turn,
  // until the match ends; the computer answers in the frames between.
  void PlayOut() {
    // A board holds 225 stones, so 400 passes are enough for stones and waits. The bound keeps a
    // match that never ends from hanging the test.
    for (int guard = 0; guard < 400 && Chess().State == GameState::Playing; ++guard) {
      if (Chess().NowSide() == CChess::gameInfo->MySide) {
        const int sq = FirstFree(Chess());
        // The low four bits are x and the rest is y: square 19 is (3, 1). Move codes are packed
        // differently, with x times 256 plus y.
        Chess().OnBoardClick(sq & 15, sq >> 4, false);
      } else {
        Wait();
      }
    }
  }

  // Sends the points as local clicks without running a frame, so against the computer a list must
  // not go past the player's own turn.
  void Play(std::initializer_list<std::pair<int, int>> points) {
    for (const auto& [x, y] : points) Chess().OnBoardClick(x, y, false);
  }
};

TEST_F(LocalMatchTest, TheComputerPlaysEachStrengthToTheEnd) {
  for (const int depth : {1, 3, 5}) {
    SCOPED_TRACE(depth);
    Start(GameInfo::LocalAi(depth, nullptr));
    PlayOut();
    ASSERT_EQ(Chess().State, GameState::End);
    // Taking the first free point is no plan to win or lose, so either ending will do, as long as
    // the match does end.
    EXPECT_TRUE(Chess().Result == GameResult::Mate || Chess().Result == GameResult::Draw);
    // The stones, the move list and the objects on the board are kept separately and have to agree
    // after a whole match.
    EXPECT_EQ(Chess().PieceStack.size(), Chess().Pos->mvList.size());
    EXPECT_EQ(LiveStones(), Chess().TotalMoves());
    EXPECT_EQ(std::count(log.begin(), log.end(), "GameEnd"), 1);
    EXPECT_TRUE(Marked(Chess().PieceStack.back()));
    if (Chess().Result == GameResult::Mate) {
      EXPECT_TRUE(Chess().Players[1 - Chess().WinSide].IsOver);
      for (const Piece& five : Chess().Pos->WinPieces) {
        // The winning stones are looked up by coordinates in the stack, whose entries carry the
        // objects that light up.
        const auto it = std::find_if(Chess().PieceStack.begin(), Chess().PieceStack.end(),
                                     [&](const Piece& p) { return p.X == five.X && p.Y == five.Y; });
        ASSERT_NE(it, Chess().PieceStack.end());
        EXPECT_TRUE(Highlighted(*it));
      }
    }
    // The log lives as long as the fixture, so the next strength would otherwise count this
    // GameEnd too.
    log.clear();
    Engine::Runtime::Tick(0.02f);
  }
}

TEST_F(LocalMatchTest, WithAiFirstTheComputerOpensAsBlack) {
  SetPref("AiFirst", true);
  Start(GameInfo::LocalAi(3, nullptr));
  EXPECT_EQ(tip.texts, std::vector<std::string>{"LAST_HAND_TIP"});
  // No frame has run since Start, so the opening stone is placed within the call itself and not
  // after the usual wait.
  ASSERT_EQ(Chess().TotalMoves(), 1);
  EXPECT_EQ(Chess().Pos->PieceBoard[7][7], 1);
  EXPECT_EQ(Chess().NowSide(), 1);
  EXPECT_TRUE(Chess().MyPlayer().IsMe());
  EXPECT_FALSE(Chess().Busy);
  EXPECT_EQ(log, (std::vector<std::string>{"Start", "Move"}));
  Play({{8, 8}});
  Wait();
  EXPECT_EQ(Chess().TotalMoves(), 3);
}

TEST_F(LocalMatchTest, AForbiddenBlackStoneLosesOnlyUnderTheRule) {
  // Black's (7, 7) makes two open threes, through (5..7, 7) and (7, 5..7).
  for (const bool rule : {true, false}) {
    SCOPED_TRACE(rule);
    SetPref("Forbidden", rule);
    Start(GameInfo::LocalPvp());
    // Black has the odd places in the list. White's four stones go to the corners, where they
    // block neither of black's threes.
    Play({{5, 7}, {0, 0}, {6, 7}, {0, 14}, {7, 5}, {14, 0}, {7, 6}, {14, 14}, {7, 7}});
    EXPECT_EQ(Chess().TotalMoves(), 9);
    if (rule) {
      EXPECT_EQ(Chess().State, GameState::End);
      EXPECT_EQ(Chess().Result, GameResult::Foridden);
      // The last stone is black's, yet the win goes to white.
      EXPECT_EQ(Chess().WinSide, 1);
      EXPECT_TRUE(Chess().Players[0].IsOver);
      EXPECT_EQ(log.back(), "GameEnd");
    } else {
      EXPECT_EQ(Chess().State, GameState::Playing);
      EXPECT_EQ(Chess().Result, GameResult::None);
      EXPECT_EQ(std::count(log.begin(), log.end(), "GameEnd"), 0);
    }
    log.clear();
  }
}

TEST_F(LocalMatchTest, ATakenPointNeverTakesASecondStone) {
  Start(GameInfo::LocalPvp());
  // The second click would be white's stone. It is refused, and the turn stays with white.
  Play({{7, 7}, {7, 7}});
  EXPECT_EQ(Chess().TotalMoves(), 1);
  EXPECT_EQ(Chess().NowSide(), 1);
  Chess().OnBoardClick(7, 7, true);  // a server's stone on the same point
  EXPECT_EQ(Chess().TotalMoves(), 1);
  EXPECT_EQ(Chess().PieceStack.size(), 1u);
  // One sound for three clicks: a refused stone makes none.
  EXPECT_EQ(audio.sfx.played.size(), 1u);
  EXPECT_EQ(LiveStones(), 1);
}

TEST_F(LocalMatchTest, EventsComeInTheirOrder) {
  Start(GameInfo::LocalAi(1, nullptr));
  EXPECT_EQ(tip.texts, std::vector<std::string>{"FIRST_HAND_TIP"});
  Play({{7, 7}});
  EXPECT_EQ(log, (std::vector<std::string>{"Start", "Move"}));
  Wait();
  EXPECT_EQ(log, (std::vector<std::string>{"Start", "Move", "Move"}));
  // Side 0 asks while it is to move, so the computer's answer and the player's own stone both go.
  Chess().UndoMove(0);
  EXPECT_EQ(log.back(), "Undo");
  EXPECT_EQ(Chess().TotalMoves(), 0);
  Chess().Restart();
  EXPECT_EQ(log.back(), "Start");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Enter"), 0);  // the match screen raises it
}

TEST_F(LocalMatchTest, UndoTakesBackOneOrTwoStonesAndHandsTheClockBack) {
  auto info = GameInfo::LocalPvp();
  // A local match has no time option of its own, so one is set by hand to get running clocks.
  info->timeOption = &TimeOption::presets().at(OnlineGameMode::Rank);
  Start(info);
  Play({{7, 7}, {8, 8}});
  auto& black = Chess().Players[0];
  auto& white = Chess().Players[1];
  ASSERT_TRUE(black.Timer.IsRunning());
  // Copied before the undo. No frame runs until the comparison, so the manual clock stands still
  // and the times can be compared exactly.
  const auto blackUsed = black.Timer.TotalTimeUsed;
  const auto whiteUsed = white.Timer.TotalTimeUsed;

  Chess().UndoMove(0);  // black is to move: white's answer and black's stone
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_EQ(Chess().Pos->PieceBoard[7][7], 0);
  EXPECT_EQ(Chess().Pos->PieceBoard[8][8], 0);
  // The computer keeps its own copy of the board and a log of moves. If the undo missed them, it
  // would go on thinking with stones that are gone.
  EXPECT_EQ(Chess().Pos->Ai->chessBoard[7][7], 0);
  EXPECT_EQ(Chess().Pos->Ai->chessBoard[8][8], 0);
  EXPECT_TRUE(Chess().Pos->Ai->log.empty());
  EXPECT_TRUE(black.Timer.IsRunning());
  EXPECT_EQ(black.Timer.TotalTimeUsed, blackUsed);
  EXPECT_EQ(white.Timer.TotalTimeUsed, whiteUsed);
  EXPECT_EQ(black.UndoCount, 1);
  Engine::Runtime::Tick(0.02f);
  EXPECT_EQ(LiveStones(), 0);

  Play({{7, 7}});
  ASSERT_TRUE(white.Timer.IsRunning());
  Chess().UndoMove(0);  // black placed the last stone: one stone, the move and the clock back to black
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_EQ(Chess().NowSide(), 0);
  EXPECT_FALSE(white.Timer.IsRunning());
  EXPECT_TRUE(black.Timer.IsRunning());
  EXPECT_EQ(Chess().State, GameState::Playing);

  // Starts capturing just before the third undo, which finds an empty board and has to be refused
  // with a log line.
  Engine::LogCapture capture;
  Chess().UndoMove(0);
  EXPECT_TRUE(capture.Has(Engine::LogLevel::Info, "Cant Undo"));
  EXPECT_FALSE(Chess().Busy);
}

TEST_F(LocalMatchTest, AnUndoOnOneStoneAsksForTwoAndStaysFree) {
  Start(GameInfo::LocalPvp());
  Play({{7, 7}});
  // The argument is the side that asks. Taking back two stones here must stop at the one that
  // exists.
  Chess().UndoMove(1);  // white is to move: two stones asked, one there
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_FALSE(Chess().Busy);
  EXPECT_EQ(log.back(), "Undo");
}

TEST_F(LocalMatchTest, APendingAnswerDiesWithUndoRestartCleanAndTheBoard) {
  // Four ways to cut off an answer that is still waiting. The wait after the step is longer than
  // the computer's longest, so a surviving answer would have landed by then.
  const std::function<void()> steps[] = {[this] { Chess().UndoMove(0); }, [this] { Chess().Restart(); },
                                         [this] { Chess().Clean(); }, [this] {
                                           Engine::Object::Destroy(board_);
                                           // Cleared so that the check below sees that the board
                                           // is gone. This step comes last, as the others need the
                                           // board.
                                           board_ = nullptr;
                                         }};
  for (const auto& step : steps) {
    Start(GameInfo::LocalAi(3, nullptr));
    Play({{7, 7}});
    step();
    Wait();
    if (!board_) continue;  // the answer died with the controller: nothing ran on a dead board
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_EQ(LiveStones(), 0);
  }
}

TEST_F(LocalMatchTest, TheLastStoneBlinksAndAFiveLightsUpUntilTakenBack) {
  Start(GameInfo::LocalPvp());
  Play({{0, 0}, {0, 5}, {1, 0}, {1, 5}});
  // These references point into the stack and are not used after the next Play, which makes the
  // stack grow.
  const Piece& first = Chess().PieceStack.front();
  const Piece& last = Chess().PieceStack.back();
  EXPECT_FALSE(Marked(first));
  EXPECT_TRUE(Marked(last));
  // Short frames stop the blink partway, where the alpha lies between its floor of 0.7 and full.
  Wait(0.35f, 0.05f);
  const float alpha = last.QiZi->GetComponent<Engine::Image>()->color().a;
  EXPECT_LT(alpha, 0.95f);
  EXPECT_GE(alpha, 0.7f);
  EXPECT_EQ(first.QiZi->GetComponent<Engine::Image>()->color().a, 1.0f);

  // Black completes (0..4, 0) while white has four on row 5, so the five lit stones are black's.
  Play({{2, 0}, {2, 5}, {3, 0}, {3, 5}, {4, 0}});
  ASSERT_EQ(Chess().Result, GameResult::Mate);
  int lit = 0;
  for (const Piece& piece : Chess().PieceStack) lit += Highlighted(piece) ? 1 : 0;
  EXPECT_EQ(lit, 5);
  // Works on a finished match too: the highlight goes out, the match is on again and black is to
  // move.
  Chess().UndoLastMove();
  lit = 0;
  for (const Piece& piece : Chess().PieceStack) lit += Highlighted(piece) ? 1 : 0;
  EXPECT_EQ(lit, 0);
  EXPECT_EQ(Chess().State, GameState::Playing);
  EXPECT_EQ(Chess().NowSide(), 0);
}

TEST_F(LocalMatchTest, AFiveOnTheLastFreePointIsADraw) {
  // Every point but (14, 14) taken, black on (10..13, 14): black's last stone
  // fills the board and makes five at once.
  std::string fen;
  for (int k = 0; k < 224; ++k) {
    const int x = k % 15, y = k / 15;
    // Rows 0 to 13 run in pairs that swap colour from row to row: bbBBbb, then BBbbBB. That leaves
    // no five in them. In the last row x = 9 is white, so black's run starts at 10 and needs just
    // (14, 14).
    const bool black = y == 14 ? x >= 10 || x % 2 == 0 : ((x / 2) + y) % 2 == 0;
    // In the position string b is a black stone and B a white one; a number counts empty points.
    fen += black ? 'b' : 'B';
  }
  fen += "1";
  auto record = std::make_shared<CChessRecord>(fen, std::vector<int>{}, GameResult::Draw, -1);
  auto info = GameInfo::LocalPvp();
  info->Record = record;
  Start(info);
  ASSERT_EQ(Chess().TotalMoves(), 224);
  ASSERT_EQ(Chess().NowSide(), 0);
  Chess().OnBoardClick(14, 14, false);
  // Win is set by the five, but the full board decides the result, so there is no winning side.
  EXPECT_TRUE(Chess().Pos->Win);
  EXPECT_EQ(Chess().Result, GameResult::Draw);
  EXPECT_EQ(Chess().WinSide, -1);
  EXPECT_EQ(Chess().Winner(), nullptr);
  EXPECT_EQ(log.back(), "GameEnd");
}

class PuzzleTest : public LocalMatchTest {
 protected:
  // Black (4..6, 7) against white (4..6, 9); the book: black (7, 7), white
  // blocks at (3, 7), black (8, 7) makes five.
  void SetUp() override {
    // The base set-up comes first because it resets the engine and the settings. The empty unlock
    // record then makes the chapter start without progress.
    LocalMatchTest::SetUp();
    client.player.unlockedEndGame = OriPlugin::Data::Json::JObject();
    std::string fen;
    int empty = 0;
    // Writes the position row by row, with runs of empty points carrying on across row ends. The
    // result is 109bbb27BBB83, which adds up to 225 points.
    for (int k = 0; k < 225; ++k) {
      const int x = k % 15, y = k / 15;
      const char stone = (x >= 4 && x <= 6 && (y == 7 || y == 9)) ? (y == 7 ? 'b' : 'B') : 0;
      if (!stone) {
        ++empty;
        continue;
      }
      // A count is written just before a stone and left out when it is 0, as between two
      // neighbouring stones.
      if (empty) fen += std::to_string(empty);
      fen += stone;
      empty = 0;
    }
    fen += std::to_string(empty);
    // A move code is x times 256 plus y: 1799 is (7, 7), 775 is (3, 7) and 2055 is (8, 7).
    auto levels = OriPlugin::Data::Json::JArray::Parse(R"([{"FEN": ")" + fen +
                                                        R"(", "moveList": [{"v": 1799}, {"v": 775}, {"v": 2055}]}])");
    chapter = EndGameChapter::Create(1, levels);
    level = chapter->GetLevel(1);
  }

  std::shared_ptr<EndGameChapter> chapter;
  std::shared_ptr<EndGameLevel> level;
};

TEST_F(PuzzleTest, AlongTheBookLineToTheWin) {
  Start(GameInfo::LocalEndGame(level, false));
  ASSERT_EQ(Chess().TotalMoves(), 6);
  EXPECT_EQ(LiveStones(), 6);
  EXPECT_EQ(level->index, 6);
  // The book's first move. The player's stone raises the step to 1, and the reply comes from the
  // book after the wait.
  Play({{7, 7}});
  EXPECT_EQ(Chess().LocalEndStep, 1);
  Wait();
  EXPECT_EQ(Chess().Pos->PieceBoard[3][7], -1);  // the book's reply
  Play({{8, 7}});
  EXPECT_EQ(Chess().Result, GameResult::Mate);
  EXPECT_EQ(Chess().WinSide, 0);
  EXPECT_FALSE(level->IsOut);
  EXPECT_EQ(log.back(), "GameEnd");
  EXPECT_TRUE(level->Win());
  // Winning level 1 moves the chapter on to level 2.
  EXPECT_EQ(chapter->CurrentIndex(), 2);
}

TEST_F(PuzzleTest, OffTheBookTheComputerAnswersByItself) {
  Start(GameInfo::LocalEndGame(level, false));
  // The book wants (7, 7) here, so this stone leaves it and the computer has to find its own
  // reply.
  Play({{10, 10}});
  EXPECT_TRUE(level->IsOut);
  Wait();
  // The six stones of the puzzle, the player's and the computer's.
  ASSERT_EQ(Chess().TotalMoves(), 8);
  EXPECT_EQ(Chess().NowSide(), 0);
  Chess().UndoMove(0);
  // The step stood at 1 for the player's stone, and taking back two stones gives 1 - 2 = -1.
  EXPECT_EQ(Chess().LocalEndStep, -1);  // both stones count down, the computer's too
}

TEST_F(PuzzleTest, ARestartUnderTheFadeDropsTheOldAnswer) {
  Start(GameInfo::LocalEndGame(level, false));
  Play({{7, 7}});
  // Stops 0.3 s into a wait that can take up to 1 s. The full wait after the restart would let the
  // old reply at (3, 7) land if it were still alive.
  Wait(0.3f);
  Chess().Restart();
  Wait();
  EXPECT_EQ(Chess().TotalMoves(), 6);
  EXPECT_EQ(Chess().Pos->PieceBoard[3][7], 0);
  EXPECT_EQ(Chess().Pos->PieceBoard[7][7], 0);
  EXPECT_FALSE(level->IsOut);
}

TEST_F(LocalMatchTest, AReplayStepsToItsEnd) {
  // Black walks along row 7 to a five at (11, 7), while white's four stones at (0, 0..3) stay one
  // short.
  const std::vector<int> moves = {CChessUtil::DROP_MV(7, 7), CChessUtil::DROP_MV(0, 0), CChessUtil::DROP_MV(8, 7),
                                  CChessUtil::DROP_MV(0, 1), CChessUtil::DROP_MV(9, 7), CChessUtil::DROP_MV(0, 2),
                                  CChessUtil::DROP_MV(10, 7), CChessUtil::DROP_MV(0, 3), CChessUtil::DROP_MV(11, 7)};
  auto record = std::make_shared<CChessRecord>("", moves, GameResult::Mate, 0);
  Start(GameInfo::ViewRecord(record, nullptr, nullptr, false));
  EXPECT_TRUE(tip.texts.empty());
  Chess().OnBoardClick(5, 5, false);  // no local stones in a replay
  EXPECT_EQ(Chess().TotalMoves(), 0);
  // Two steps more than there are moves: stepping past the end must neither add a stone nor fail.
  for (size_t i = 0; i < moves.size() + 2; ++i) {
    Chess().NextMove();
    Wait(0.2f);
  }
  EXPECT_EQ(Chess().Pos->mvList, moves);
  EXPECT_EQ(Chess().State, GameState::End);
  EXPECT_EQ(Chess().WinSide, 0);
  // A replay reaches the state End without raising GameEnd, though its nine stones do raise Move.
  EXPECT_EQ(std::count(log.begin(), log.end(), "GameEnd"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Move"), 9);
}

}  // namespace
}  // namespace Gomoku::Test
