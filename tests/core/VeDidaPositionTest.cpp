/*
 * Drives a position on a test rig and checks text parsing, the judging of wins, forbidden stones
 * and a full board, undo, and the computer's moves. The stones are held twice, in the position's
 * PieceBoard and in the computer's chessBoard with its log, and most tests end by comparing the
 * two. Placing a stone and recording the move are separate steps: PlayPiece and LocalPlay put
 * stones down, MakeDrop adds to mvList. Taking a recorded move back likewise needs UndoMakeDrop
 * and then Regret.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/VeDidaPosition.h"
#include "engine/Log.h"
#include "tests/core/CoreFakes.h"

namespace {

using Gomoku::Test::PositionRig;

// A stone as the grids store it: color is 1 for black and -1 for white.
struct Stone {
  int x;
  int y;
  int color;
};

// Walks x inside y, the order in which the board text counts its cells, so the result compares
// directly with a list written in text order.
std::vector<Stone> StonesOf(const VeDidaPosition& pos) {
  std::vector<Stone> stones;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 15; ++x) {
      if (pos.PieceBoard[x][y] != 0) stones.push_back({x, y, pos.PieceBoard[x][y]});
    }
  }
  return stones;
}

// Comparing two vectors of stones in EXPECT_EQ needs this operator.
bool operator==(const Stone& a, const Stone& b) { return a.x == b.x && a.y == b.y && a.color == b.color; }

// The computer's grid equals the board and its log holds exactly the stones on it.
void ExpectComputerMirrorsBoard(const VeDidaPosition& pos) {
  EXPECT_EQ(pos.Ai->chessBoard, pos.PieceBoard);
  BoardGrid fromLog{};
  for (const AI::ChessPoint& p : pos.Ai->log) {
    // row is the first grid index, the x of PieceBoard. Without this check a point logged twice
    // would overwrite itself in fromLog and the final comparison would still pass.
    EXPECT_EQ(fromLog[p.row][p.column], 0) << "logged twice: " << p.row << "," << p.column;
    fromLog[p.row][p.column] = static_cast<int>(p.type);
  }
  EXPECT_EQ(fromLog, pos.PieceBoard);
}

class VeDidaPositionTest : public testing::Test {
 protected:
  // Tests that need the forbidden rule or another mode start the game again themselves.
  void SetUp() override { rig.Start(); }
  // Takes back the last move the way the match controller does.
  void Undo() {
    // The grids are compared after both calls, not between them.
    pos.UndoMakeDrop();
    pos.Ai->Regret();
  }

  PositionRig rig;
  // Bound to a member of rig, so rig has to be declared, and thereby initialised, first.
  VeDidaPosition& pos = rig.Pos;
};

// side is the expected Side after parsing. It follows the number of stones, not the colour of the
// last one: "14Bb" ends on black, but its two stones give 0.
struct FenCase {
  const char* fen;
  std::vector<Stone> stones;  // in cell order
  int side;
};

TEST_F(VeDidaPositionTest, ParseFenPlacesTheTextsStonesInCellOrder) {
  // A number skips that many cells, a letter takes one and a space none, in rows of 15. In "14Bb"
  // the white stone lands on cell 14, which is (14, 0), and the black one on cell 15, which is (0,
  // 1). In "224b" the stone lands on 14 * 15 + 14, the point (14, 14).
  const FenCase cases[] = {
      {"255", {}, 0},
      {"7b", {{7, 0, 1}}, 1},
      {"b B", {{0, 0, 1}, {1, 0, -1}}, 0},
      {"14Bb", {{14, 0, -1}, {0, 1, 1}}, 0},
      {"w/b", {{2, 0, 1}}, 1},     // other letters take a cell each
      {"3b7", {{3, 0, 1}}, 1},     // trailing digits are ignored
      {"224b", {{14, 14, 1}}, 1},  // the last cell
      {"99999999999b", {{0, 0, 1}}, 1},  // a count past 32 bits reads as 0
      {"", {}, 0},
  };
  for (const FenCase& c : cases) {
    SCOPED_TRACE(c.fen);
    pos.StartGame();
    pos.ParseFen(c.fen);
    EXPECT_EQ(StonesOf(pos), c.stones);
    EXPECT_EQ(pos.mvList.size(), c.stones.size());
    EXPECT_EQ(pos.Side, c.side);
    ExpectComputerMirrorsBoard(pos);
  }
}

TEST_F(VeDidaPositionTest, ParseFenLogsTheText) {
  Engine::LogCapture capture;
  pos.ParseFen("7b");
  EXPECT_TRUE(capture.Has(Engine::LogLevel::Info, "Fen : 7b"));
}

TEST_F(VeDidaPositionTest, TextRunningPastTheBoardPlacesNothing) {
  const std::string fullRow(225, 'b');
  // Cells run from 0 to 224. In "b224b" the first stone fits on cell 0 and the second falls on
  // 225, yet the first must not stay either. In "200b30B" the white stone would fall on 231. The
  // pair of huge counts fits 32 bits singly, but their sum does not.
  const std::string cases[] = {
      "225b", "b224b", fullRow + "B", "2147483647b", "2147483646b2147483646b", "200b30B",
  };
  for (const std::string& fen : cases) {
    SCOPED_TRACE(fen.substr(0, 40));
    pos.StartGame();
    EXPECT_THROW(pos.ParseFen(fen), std::out_of_range);
    EXPECT_TRUE(pos.mvList.empty());
    EXPECT_TRUE(StonesOf(pos).empty());
    ExpectComputerMirrorsBoard(pos);
  }
}

TEST_F(VeDidaPositionTest, ParseFenRewindsThePuzzleRecordOnlyInAPuzzle) {
  pos.ParseFen("b B 3b");
  EXPECT_TRUE(rig.Host.PuzzleResets.empty());

  rig.Host.Setup.Mode = GameMode::LocalEndGame;
  pos.StartGame();
  pos.ParseFen("b B 3b");
  // The text places three stones, on cells 0, 1 and 5, and the single reset carries 3.
  EXPECT_EQ(rig.Host.PuzzleResets, std::vector<int>{3});
}

struct FiveCase {
  const char* name;
  std::vector<Piece> row;  // the five stones, last one placed last
  std::vector<Piece> expected;
};

TEST_F(VeDidaPositionTest, FiveInEachDirectionCollectsItsStonesInTestOrder) {
  // On a row or column the stones are listed in rising order, whichever was placed last. On a
  // diagonal the placed stone comes first, then those towards smaller x going outwards, then those
  // towards greater x: placing (5, 5) gives (5, 5), (4, 4), (3, 3), (6, 6), (7, 7).
  const FiveCase cases[] = {
      {"horizontal", {{3, 5}, {4, 5}, {6, 5}, {7, 5}, {5, 5}}, {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
      {"vertical", {{9, 10}, {9, 11}, {9, 12}, {9, 13}, {9, 14}}, {{9, 10}, {9, 11}, {9, 12}, {9, 13}, {9, 14}}},
      {"x and y together", {{3, 3}, {4, 4}, {6, 6}, {7, 7}, {5, 5}}, {{5, 5}, {4, 4}, {3, 3}, {6, 6}, {7, 7}}},
      {"x up, y down", {{3, 9}, {4, 8}, {6, 6}, {7, 5}, {5, 7}}, {{5, 7}, {4, 8}, {3, 9}, {6, 6}, {7, 5}}},
      {"diagonal at the corner", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
  };
  for (const FiveCase& c : cases) {
    SCOPED_TRACE(c.name);
    pos.StartGame();
    // White stones at the edge whose last diagonal test leaves stones in the list.
    for (const int x : {14, 13, 12}) EXPECT_TRUE(pos.PlayPiece(x, 14 - x, -1));
    // The three white stones on one diagonal are still in the list, so the comparison below also
    // shows that the winning stone starts a fresh one.
    ASSERT_EQ(pos.WinPieces.size(), 3u);
    // PlayPiece returns true while the game goes on; the first four stones must not end it.
    for (size_t i = 0; i + 1 < c.row.size(); ++i) EXPECT_TRUE(pos.PlayPiece(c.row[i].X, c.row[i].Y, 1));
    EXPECT_FALSE(pos.PlayPiece(c.row.back().X, c.row.back().Y, 1));
    EXPECT_TRUE(pos.Win);
    EXPECT_EQ(pos.WinPieces, c.expected);
  }
}

TEST_F(VeDidaPositionTest, WinIsLoggedWithTheColour) {
  Engine::LogCapture capture;
  for (int x = 0; x < 5; ++x) pos.PlayPiece(x, 0, -1);
  EXPECT_TRUE(capture.Has(Engine::LogLevel::Info, "Win. Win Color: -1"));
}

TEST_F(VeDidaPositionTest, SixInARowWinsAndUnderTheRuleIsAlsoForbidden) {
  for (const bool rule : {false, true}) {
    SCOPED_TRACE(rule);
    rig.Start(rule);
    // The gap at x = 5 keeps the runs at three and two until the last stone joins them into six,
    // from x = 2 to 7.
    for (int x : {2, 3, 4, 6, 7}) EXPECT_TRUE(pos.PlayPiece(x, 7, 1));
    EXPECT_FALSE(pos.PlayPiece(5, 7, 1));
    EXPECT_TRUE(pos.Win);
    // Collecting stops at five, although the run holds six.
    EXPECT_EQ(pos.WinPieces.size(), 5u);
    EXPECT_EQ(pos.IsForbidden, rule);
  }
}

// A five on the last free point: both marks, and the placement ends the game.
TEST_F(VeDidaPositionTest, FiveThatFillsTheBoard) {
  // Pairs of colours shifted by two per row hold no five in any direction.
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      const int color = (x + 2 * y) % 4 < 2 ? 1 : -1;
      // Written straight into both grids, so no stone is judged while the board fills. The log
      // stays empty, which is why this test does not use ExpectComputerMirrorsBoard.
      pos.PieceBoard[x][y] = pos.Ai->chessBoard[x][y] = color;
    }
  }
  // The pattern already has black at (5, 0) and white at (6, 0), so a black stone on the emptied
  // (4, 0) closes a run from x = 0 to 5.
  for (int x = 0; x < 4; ++x) pos.PieceBoard[x][0] = pos.Ai->chessBoard[x][0] = 1;
  pos.PieceBoard[4][0] = pos.Ai->chessBoard[4][0] = 0;
  Engine::LogCapture capture;
  EXPECT_FALSE(pos.PlayPiece(4, 0, 1));
  EXPECT_TRUE(pos.IsFull);
  EXPECT_TRUE(pos.Win);
  EXPECT_FALSE(pos.IsForbidden);
  EXPECT_TRUE(capture.Has(Engine::LogLevel::Error, "Board Full."));
}

TEST_F(VeDidaPositionTest, TakenPointIsRefusedAndNotLogged) {
  pos.LocalPlay(7, 7, 1);
  // The second stone is dropped without a return value to tell; the board keeps black and the log
  // keeps its one entry.
  pos.LocalPlay(7, 7, -1);
  EXPECT_FALSE(pos.PlayPiece(7, 7, -1));
  EXPECT_EQ(pos.PieceBoard[7][7], 1);
  EXPECT_EQ(pos.Ai->log.size(), 1u);
  ExpectComputerMirrorsBoard(pos);
}

TEST_F(VeDidaPositionTest, PointsOffTheBoardAreRefused) {
  // One step past each edge, then far values that would index well outside a 15 by 15 grid if used
  // unchecked.
  const int points[][2] = {{-1, 0}, {15, 0}, {0, -1}, {0, 15}, {1000, 1000}, {-100000, 7}};
  pos.LocalPlay(7, 7, 1);
  for (const auto& p : points) {
    SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
    EXPECT_FALSE(pos.PlayPiece(p[0], p[1], 1));
    EXPECT_FALSE(pos.IsWin(p[0], p[1], 1));
    pos.LocalPlay(p[0], p[1], -1);
    // Undoing a point off the board has to leave the one real stone and its log entry alone.
    pos.UndoPlay(p[0], p[1]);
    EXPECT_EQ(StonesOf(pos), (std::vector<Stone>{{7, 7, 1}}));
    ExpectComputerMirrorsBoard(pos);
  }
  // A move code whose point lies off the board is taken back without a write.
  pos.MakeDrop(CChessUtil::DROP_MV(3, 200));
  pos.UndoMakeDrop();
  EXPECT_EQ(StonesOf(pos), (std::vector<Stone>{{7, 7, 1}}));
}

TEST_F(VeDidaPositionTest, StartGameGivesTheComputerTheFirstMoveOnlyAgainstTheComputer) {
  // The setting stays on for all four modes, so the mode alone decides the side here. Afterwards
  // it is turned off in LocalAi, which shows that Side 1 takes both.
  rig.Settings.Set(ICoreSettings::AiFirstKey, true);
  const std::pair<GameMode, int> cases[] = {
      {GameMode::LocalAi, 1}, {GameMode::LocalPvp, 0}, {GameMode::OnlinePvp, 0}, {GameMode::LocalEndGame, 0}};
  for (const auto& [mode, side] : cases) {
    rig.Host.Setup.Mode = mode;
    pos.StartGame();
    EXPECT_EQ(pos.Side, side);
  }
  rig.Settings.Set(ICoreSettings::AiFirstKey, false);
  rig.Host.Setup.Mode = GameMode::LocalAi;
  pos.StartGame();
  EXPECT_EQ(pos.Side, 0);
}

TEST_F(VeDidaPositionTest, StartGameClearsEverything) {
  rig.Start(true);
  // Five in a row fills the move list, the win list and the Win flag, so that StartGame has
  // something to clear.
  for (int x = 0; x < 5; ++x) rig.Play(x, 0, 1);
  ASSERT_TRUE(pos.Win);
  pos.StartGame();
  EXPECT_TRUE(StonesOf(pos).empty());
  EXPECT_TRUE(pos.mvList.empty());
  EXPECT_TRUE(pos.WinPieces.empty());
  EXPECT_FALSE(pos.Win || pos.IsFull || pos.IsForbidden);
  ExpectComputerMirrorsBoard(pos);
}

TEST_F(VeDidaPositionTest, UndoOfTheFirstStoneEmptiesBothGrids) {
  rig.Play(7, 7, 1);
  Undo();
  EXPECT_TRUE(StonesOf(pos).empty());
  EXPECT_TRUE(pos.Ai->log.empty());
  EXPECT_EQ(pos.Side, 0);
  ExpectComputerMirrorsBoard(pos);
  // Taking a move back tells the host once to reset its effects.
  EXPECT_EQ(rig.Host.EffectResets, 1);
}

TEST_F(VeDidaPositionTest, UndoOfAGameEndingFiveKeepsBothGridsEqual) {
  // Eight stones in turn leave black one short of five on row 0, with white's four on row 1.
  for (int x = 0; x < 4; ++x) {
    rig.Play(x, 0, 1);
    rig.Play(x, 1, -1);
  }
  rig.Play(4, 0, 1);
  ASSERT_TRUE(pos.Win);
  // The stone that ends the game stands in both grids and in the log like the others, though
  // PlayPiece returns false for it; otherwise Regret would take back the wrong stone.
  ExpectComputerMirrorsBoard(pos);

  Undo();
  EXPECT_FALSE(pos.Win);
  EXPECT_TRUE(pos.WinPieces.empty());
  EXPECT_EQ(pos.PieceBoard[4][0], 0);
  ExpectComputerMirrorsBoard(pos);
  // Two more back: the white stone and the black one before it.
  Undo();
  Undo();
  // Nine stones less three taken back.
  EXPECT_EQ(StonesOf(pos).size(), 6u);
  ExpectComputerMirrorsBoard(pos);
}

TEST_F(VeDidaPositionTest, NextStoneAfterTakingBackAForbiddenOneIsJudgedAfresh) {
  rig.Start(true);
  // Four black stones around the empty (7, 7). Filling it makes a three along the row and another
  // along the column at once. The white stones, shifted by five both ways, block neither.
  for (const auto& [x, y] : {std::pair{6, 7}, {8, 7}, {7, 6}, {7, 8}}) {
    rig.Play(x, y, 1);
    rig.Play(x + 5, y + 5, -1);
  }
  Engine::LogCapture capture;
  rig.Play(7, 7, 1);
  ASSERT_TRUE(pos.IsForbidden);
  EXPECT_TRUE(capture.Has(Engine::LogLevel::Info, "Forbididen. Win Color: -1"));
  ExpectComputerMirrorsBoard(pos);

  Undo();
  EXPECT_FALSE(pos.IsForbidden);
  ExpectComputerMirrorsBoard(pos);
  // A corner stone far from the cross is lawful, so a mark left over from the undone stone would
  // show here.
  EXPECT_TRUE(pos.PlayPiece(0, 0, 1));
  EXPECT_FALSE(pos.IsForbidden);
}

TEST_F(VeDidaPositionTest, WhiteStoneIsNeverForbidden) {
  rig.Start(true);
  // The same cross as in the black case, in white and with the rule on.
  for (const auto& [x, y] : {std::pair{6, 7}, {8, 7}, {7, 6}, {7, 8}}) rig.Play(x, y, -1);
  EXPECT_TRUE(pos.PlayPiece(7, 7, -1));
  EXPECT_FALSE(pos.IsForbidden);
}

// The ranked refusal takes a placed stone back with UndoPlay; a trial stone
// of the computer goes the same way.
TEST_F(VeDidaPositionTest, UndoPlayDropsExactlyThatPoint) {
  rig.Play(7, 7, 1);
  rig.Play(8, 8, -1);
  pos.LocalPlay(6, 6, 1);
  pos.UndoPlay(6, 6);
  EXPECT_EQ(StonesOf(pos).size(), 2u);
  ExpectComputerMirrorsBoard(pos);

  int tx = -1;
  int ty = -1;
  // GetAIPos leaves its trial stone on the board and in the computer's log, so the caller has to
  // take it off again with UndoPlay.
  pos.GetAIPos(AI::AILevel::Hard, 0, 0, 0, [&](int x, int y) {
    tx = x;
    ty = y;
  });
  // If the callback did not run, both are still -1 and would index outside the grid below.
  ASSERT_TRUE(OnBoard(tx, ty));
  EXPECT_NE(pos.PieceBoard[tx][ty], 0);
  pos.UndoPlay(tx, ty);
  EXPECT_EQ(StonesOf(pos).size(), 2u);
  ExpectComputerMirrorsBoard(pos);
}

TEST_F(VeDidaPositionTest, ComputerStonesAreLoggedAndCalledBack) {
  rig.Host.Setup.MySide = 1;
  rig.Settings.Set(ICoreSettings::AiFirstKey, true);
  rig.Host.Setup.Mode = GameMode::LocalAi;
  pos.StartGame();
  std::vector<std::pair<int, int>> called;
  pos.AIPlayFirst(AI::AILevel::Easy, [&](int x, int y) { called.emplace_back(x, y); });
  EXPECT_EQ(called, (std::vector<std::pair<int, int>>{{7, 7}}));
  EXPECT_EQ(pos.Side, 0);
  EXPECT_EQ(pos.PieceBoard[7][7], 1);
  // AIPlayFirst has put the stone down but the move is still to be recorded.
  pos.MakeDrop(CChessUtil::DROP_MV(7, 7));

  rig.Play(8, 8, -1);
  pos.AIPlay(AI::AILevel::Hard, 8, 8, -1, [&](int x, int y) { called.emplace_back(x, y); });
  ASSERT_EQ(called.size(), 2u);
  EXPECT_EQ(pos.PieceBoard[called[1].first][called[1].second], 1);
  // The computer's opening stone, the white reply and the computer's answer, each logged once.
  EXPECT_EQ(pos.Ai->log.size(), 3u);
  ExpectComputerMirrorsBoard(pos);
}

}  // namespace
