#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/core/SelfPlay.h"

namespace {

using Gomoku::Test::PlaySelfGame;
using Gomoku::Test::PositionRig;
using Gomoku::Test::SelfPlayEnd;

// Whole games keep the computer's grid equal to the board after every stone
// and never pick a taken point, with the rule on and off.
TEST(SelfPlayTest, GamesKeepTheComputersGridEqualToTheBoard) {
  Engine::LogCapture quiet;
  for (const bool rule : {true, false}) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << "rule " << rule << " seed " << seed);
      PositionRig rig(MatchSetup{GameMode::LocalPvp, 0, {}}, seed);
      rig.Start(rule);
      int moves = 0;
      const SelfPlayEnd end =
          PlaySelfGame(rig.Pos, AI::AILevel::Hard, AI::AILevel::Normal, [&](const VeDidaPosition& pos) {
            ++moves;
            ASSERT_EQ(pos.Ai->chessBoard, pos.PieceBoard);
            ASSERT_EQ(pos.Ai->log.size(), pos.mvList.size());
          });
      EXPECT_NE(end, SelfPlayEnd::Refused);
      EXPECT_EQ(static_cast<size_t>(moves), rig.Pos.mvList.size());
      if (!rule) {
        EXPECT_NE(end, SelfPlayEnd::BlackForbidden);
      }

      // Taking the whole game back leaves both grids empty.
      while (!rig.Pos.mvList.empty()) {
        rig.Pos.UndoMakeDrop();
        rig.Pos.Ai->Regret();
        ASSERT_EQ(rig.Pos.Ai->chessBoard, rig.Pos.PieceBoard);
      }
      EXPECT_TRUE(rig.Pos.Ai->log.empty());
      EXPECT_EQ(rig.Pos.PieceBoard, BoardGrid{});
    }
  }
}

// Late, crowded boards leave a black computer forbidden points with a high
// defence value; it may lose by a forbidden stone only when no legal point
// is left.
TEST(SelfPlayTest, ABlackComputerUnderTheRuleTakesAForbiddenPointOnlyWhenNoOtherIsLeft) {
  Engine::LogCapture quiet;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    PositionRig rig(MatchSetup{GameMode::LocalPvp, 0, {}}, seed);
    rig.Start(true);
    if (PlaySelfGame(rig.Pos, AI::AILevel::Hard, AI::AILevel::Hard) != SelfPlayEnd::BlackForbidden) continue;
    const Engine::Vector2 last = CChessUtil::MV2LOC(rig.Pos.mvList.back());
    AI& ai = *rig.Pos.Ai;
    ai.chessBoard[static_cast<int>(last.x)][static_cast<int>(last.y)] = 0;
    for (int x = 0; x < BoardSize; ++x) {
      for (int y = 0; y < BoardSize; ++y) {
        if (ai.chessBoard[x][y] != 0) continue;
        EXPECT_GT(ai.GetType(x, y, 1), AI::TypeForbiddenBase) << x << ", " << y;
      }
    }
  }
}

}  // namespace
