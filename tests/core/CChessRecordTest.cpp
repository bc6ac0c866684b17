#include "core/CChessRecord.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

struct ScriptedMatch : IRecordMatch {
  GameMode Mode() const override { return mode; }
  const std::vector<int>& MoveList() const override { return moves; }
  GameMode mode = GameMode::ViewRecord;
  std::vector<int> moves;
};

int Mv(int x, int y) { return x * 256 + y; }

TEST(CChessRecordCursor, ReplayGivesTheMoveAtTheNumberPlayedUntilTheEnd) {
  CChessRecord record("", {Mv(7, 7), Mv(7, 8), Mv(8, 8)}, GameResult::Mate, 0);
  ScriptedMatch match;
  EXPECT_EQ(record.NextMove(&match), Mv(7, 7));
  match.moves = {Mv(7, 7), Mv(7, 8)};
  EXPECT_EQ(record.NextMove(&match), Mv(8, 8));
  match.moves.push_back(Mv(8, 8));
  EXPECT_EQ(record.NextMove(&match), std::nullopt);  // at the end
  EXPECT_EQ(record.NextMove(nullptr), std::nullopt);  // no match controller
  for (GameMode mode : {GameMode::LocalAi, GameMode::LocalPvp, GameMode::OnlinePvp}) {
    match.mode = mode;
    match.moves = {Mv(1, 1)};
    EXPECT_EQ(record.NextMove(&match), Mv(7, 8)) << Name(mode);
  }
}

class PuzzleCursor : public ::testing::Test {
 protected:
  void SetUp() override {
    match.mode = GameMode::LocalEndGame;
    // six stones of the position text
    match.moves = {Mv(0, 0), Mv(1, 0), Mv(2, 0), Mv(3, 0), Mv(4, 0), Mv(5, 0)};
    record.index = 6;
  }
  CChessRecord record{"bBbBbB", {Mv(7, 7), Mv(7, 8), Mv(8, 8), Mv(9, 9)}, GameResult::Mate, 0};
  ScriptedMatch match;
};

TEST_F(PuzzleCursor, CountsMovesSinceThePuzzleBegan) {
  EXPECT_EQ(record.NextMove(&match), Mv(7, 7));
  match.moves.push_back(Mv(7, 7));  // 7 stones on the board
  EXPECT_EQ(record.NextMove(&match), Mv(7, 8));
  match.moves.insert(match.moves.end(), {Mv(7, 8), Mv(8, 8), Mv(9, 9)});
  EXPECT_EQ(record.NextMove(&match), std::nullopt);  // the book line is done
}

TEST_F(PuzzleCursor, BookReplyOnATakenPointGivesNoMove) {
  match.moves.push_back(Mv(7, 8));  // the player took the point of the book's reply
  Engine::LogCapture log;
  EXPECT_EQ(record.NextMove(&match), std::nullopt);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "tuopu"));
}

TEST_F(PuzzleCursor, OutOfBookOrWithoutALineGivesNoMove) {
  record.IsOut = true;
  Engine::LogCapture log;
  EXPECT_EQ(record.NextMove(&match), std::nullopt);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "TUOPU"));

  CChessRecord noLine("bB", {}, GameResult::Mate, 0);
  EXPECT_EQ(noLine.NextMove(&match), std::nullopt);
}

TEST_F(PuzzleCursor, FewerStonesThanTheCursorGiveNoMove) {
  match.moves.resize(4);  // taken back below the puzzle's own stones
  EXPECT_EQ(record.NextMove(&match), std::nullopt);
}

}  // namespace
