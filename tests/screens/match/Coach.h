#pragma once
// A plain coach for the player's side in local games: good enough to beat
// the easy computer, cheap enough for every frame of a test.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/BoardGrid.h"
#include "core/CChess.h"
#include "core/VeDidaPosition.h"

namespace Gomoku::Test {

// The player's stone by a plain line count: the own five first, then the
// opponent's five blocked, then the strongest mix of attack and defence.
inline double LineValue(const BoardGrid& board, int x, int y, int color) {
  double value = 0;
  const int dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  for (const auto& d : dirs) {
    int run = 0, open = 0;
    for (int sign : {1, -1}) {
      int cx = x + sign * d[0], cy = y + sign * d[1];
      while (cx >= 0 && cx < 15 && cy >= 0 && cy < 15 && board[cx][cy] == color) {
        ++run;
        cx += sign * d[0];
        cy += sign * d[1];
      }
      if (cx >= 0 && cx < 15 && cy >= 0 && cy < 15 && board[cx][cy] == 0) ++open;
    }
    if (run >= 4) value += 1e7;
    else if (run == 3) value += open == 2 ? 1e5 : open == 1 ? 1e4 : 0;
    else if (run == 2) value += open == 2 ? 5e3 : open == 1 ? 500 : 0;
    else if (run == 1) value += open == 2 ? 100 : open == 1 ? 10 : 0;
    else value += open;
  }
  return value;
}

inline std::pair<int, int> CoachMove(const CChess& chess, int color) {
  const BoardGrid& board = chess.Pos->PieceBoard;
  std::pair<int, int> best{7, 7};
  double bestValue = -1;
  for (int x = 0; x < 15; ++x)
    for (int y = 0; y < 15; ++y) {
      if (board[x][y] != 0) continue;
      const double value = LineValue(board, x, y, color) + 0.8 * LineValue(board, x, y, -color) - 0.01 * (std::abs(x - 7) + std::abs(y - 7));
      if (value > bestValue) {
        bestValue = value;
        best = {x, y};
      }
    }
  return best;
}

}  // namespace Gomoku::Test
