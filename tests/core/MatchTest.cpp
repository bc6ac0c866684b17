// Whole matches on the real board template, driven frame by frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CChessRecord.h"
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

int FirstFree(const CChess& chess) {
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x)
      if (chess.Pos->PieceBoard[x][y] == 0) return CChessBoard::LocToSq(x, y);
  return -1;
}

bool Marked(const Piece& piece) { return piece.QiZi->transform()->GetChild(0)->gameObject()->ActiveSelf(); }

bool Highlighted(const Piece& piece) { return piece.QiZi->transform()->GetChild(1)->gameObject()->ActiveSelf(); }

class LocalMatchTest : public MatchTest {
 protected:
  // The local player takes the first free point whenever it is his turn,
  // until the match ends; the computer answers in the frames between.
  void PlayOut() {
    for (int guard = 0; guard < 400 && Chess().State == GameState::Playing; ++guard) {
      if (Chess().NowSide() == CChess::gameInfo->MySide) {
        const int sq = FirstFree(Chess());
        Chess().OnBoardClick(sq & 15, sq >> 4, false);
      } else {
        Wait();
      }
    }
  }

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
    EXPECT_TRUE(Chess().Result == GameResult::Mate || Chess().Result == GameResult::Draw);
    EXPECT_EQ(Chess().PieceStack.size(), Chess().Pos->mvList.size());
    EXPECT_EQ(LiveStones(), Chess().TotalMoves());
    EXPECT_EQ(std::count(log.begin(), log.end(), "GameEnd"), 1);
    EXPECT_TRUE(Marked(Chess().PieceStack.back()));
    if (Chess().Result == GameResult::Mate) {
      EXPECT_TRUE(Chess().Players[1 - Chess().WinSide].IsOver);
      for (const Piece& five : Chess().Pos->WinPieces) {
        const auto it = std::find_if(Chess().PieceStack.begin(), Chess().PieceStack.end(),
                                     [&](const Piece& p) { return p.X == five.X && p.Y == five.Y; });
        ASSERT_NE(it, Chess().PieceStack.end());
        EXPECT_TRUE(Highlighted(*it));
      }
    }
    log.clear();
    Engine::Runtime::Tick(0.02f);
  }
}

}  // namespace
}  // namespace Gomoku::Test
