/*
 * Checks which move a stored record hands out next, given the stones already on the board. The
 * record keeps no count of its own: NextMove works from the length of the match's move list, less
 * the record's index in puzzle mode. The first tests feed it a scripted list, and the later ones a
 * real position that loads the puzzle text and sets the index through its host.
 */
#include "core/CChessRecord.h"

#include <gtest/gtest.h>

#include "core/CChessUtil.h"
#include "core/VeDidaPosition.h"
#include "engine/Log.h"

namespace {

// The mode and the moves are plain fields, so a test can change them between two calls on the same
// record.
struct ScriptedMatch : IRecordMatch {
  GameMode Mode() const override { return mode; }
  const std::vector<int>& MoveList() const override { return moves; }
  GameMode mode = GameMode::ViewRecord;
  std::vector<int> moves;
};

// Packs a point as the record stores it, with x above the low eight bits: (7, 7) is 7 * 256 + 7 =
// 1799. PuzzleHost::Play unpacks it with a shift and a mask.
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
  // In these modes too, the number of stones picks the move, and not which stones they are: one
  // stone on (1, 1), a point outside the record, still gives the second move.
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
    // The puzzle's own six stones are subtracted from the count, so the line starts at its first
    // move although the board is not empty.
    record.index = 6;
  }
  CChessRecord record{"bBbBbB", {Mv(7, 7), Mv(7, 8), Mv(8, 8), Mv(9, 9)}, GameResult::Mate, 0};
  ScriptedMatch match;
};

TEST_F(PuzzleCursor, CountsMovesSinceThePuzzleBegan) {
  EXPECT_EQ(record.NextMove(&match), Mv(7, 7));
  match.moves.push_back(Mv(7, 7));  // 7 stones on the board
  EXPECT_EQ(record.NextMove(&match), Mv(7, 8));
  // Ten stones less six make 4, the length of the line, so no move is left.
  match.moves.insert(match.moves.end(), {Mv(7, 8), Mv(8, 8), Mv(9, 9)});
  EXPECT_EQ(record.NextMove(&match), std::nullopt);  // the book line is done
}

// Seven stones less six give entry 1 of the line, which is (7, 8). That point is already in the
// move list, so the reply is dropped and logged instead of being played on a stone.
TEST_F(PuzzleCursor, BookReplyOnATakenPointGivesNoMove) {
  match.moves.push_back(Mv(7, 8));  // the player took the point of the book's reply
  Engine::LogCapture log;
  EXPECT_EQ(record.NextMove(&match), std::nullopt);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "tuopu"));
}

// The stones alone would give the first book move here, so it is IsOut that holds it back. A
// record with no moves gives none either.
TEST_F(PuzzleCursor, OutOfBookOrWithoutALineGivesNoMove) {
  record.IsOut = true;
  Engine::LogCapture log;
  EXPECT_EQ(record.NextMove(&match), std::nullopt);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "TUOPU"));

  CChessRecord noLine("bB", {}, GameResult::Mate, 0);
  EXPECT_EQ(noLine.NextMove(&match), std::nullopt);
}

// Four stones less six is -2, which must not be used as an index into the line.
TEST_F(PuzzleCursor, FewerStonesThanTheCursorGiveNoMove) {
  match.moves.resize(4);  // taken back below the puzzle's own stones
  EXPECT_EQ(record.NextMove(&match), std::nullopt);
}

}  // namespace

namespace {

// A stand-in for the match controller: a real position in puzzle mode whose
// text stones go straight onto the board, with the record hung on it.
class PuzzleHost : public IPositionHost, public IRecordMatch, public ICoreSettings {
 public:
  explicit PuzzleHost(CChessRecord& record) : record_(record) { pos.StartGame(); }

  void FENMove(int x, int y, int color) override {
    pos.LocalPlay(x, y, color);
    pos.MakeDrop(CChessUtil::DROP_MV(x, y));
  }
  void UndoPlayEffect() override {}
  MatchSetup CurrentSetup() const override { return {GameMode::LocalEndGame, 0, std::nullopt}; }
  // Called back by the position as it loads the puzzle text. It clears IsOut and stores the number
  // of text stones, which NextMove subtracts later.
  void ResetPuzzleRecord(int index) override {
    record_.IsOut = false;
    record_.index = index;
  }
  GameMode Mode() const override { return GameMode::LocalEndGame; }
  const std::vector<int>& MoveList() const override { return pos.mvList; }
  bool GetBool(std::string_view, bool opt) const override { return opt; }

  // The colour comes from the side to move, 0 being black, so moves have to be played in turn
  // order.
  void Play(int mv) {
    pos.LocalPlay(mv >> 8, mv & 255, pos.Side == 0 ? 1 : -1);
    pos.MakeDrop(mv);
  }

 private:
  CChessRecord& record_;

 public:
  VeDidaPosition pos{*this, *this};
};

// Loading has to undo the leftover IsOut and set the index to 6. After that, each stone played on
// the real board moves the record on by one entry.
TEST(CChessRecordOnAPosition, PuzzleCursorFollowsTheStonesOnTheBoard) {
  CChessRecord record("bBbBbB", {Mv(7, 7), Mv(7, 8), Mv(8, 8)}, GameResult::Mate, 0);
  record.IsOut = true;  // left over from an earlier try
  PuzzleHost host(record);
  host.pos.ParseFen(record.FEN);
  ASSERT_EQ(host.pos.mvList.size(), 6u);
  EXPECT_EQ(record.index, 6);
  EXPECT_FALSE(record.IsOut);

  EXPECT_EQ(record.NextMove(&host), Mv(7, 7));
  host.Play(Mv(7, 7));
  EXPECT_EQ(record.NextMove(&host), Mv(7, 8));

}

TEST(CChessRecordOnAPosition, BookReplyOnAPointThePlayerTookGivesNoMove) {
  CChessRecord record("bBbBbB", {Mv(7, 7), Mv(7, 8), Mv(8, 8)}, GameResult::Mate, 0);
  PuzzleHost host(record);
  host.pos.ParseFen(record.FEN);
  host.Play(Mv(7, 8));  // a book point out of order: the reply's own point
  Engine::LogCapture log;
  EXPECT_EQ(record.NextMove(&host), std::nullopt);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "tuopu"));
}

}  // namespace
