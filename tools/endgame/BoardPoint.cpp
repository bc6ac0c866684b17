/*
 * Turns points into move codes and grids into text, and picks one text to stand for a position in
 * all eight orientations.
 */
#include "tools/endgame/BoardPoint.h"

#include <algorithm>

#include "core/CChessUtil.h"

int BoardPoint::Code() const { return CChessUtil::DROP_MV(x, y); }

std::string PositionText(const BoardGrid& grid) {
  std::string text;
  int empties = 0;
  for (int k = 0; k < BoardCells; ++k) {
    // k counts along x first: with 15 points a row, k = 17 is x 2, y 1. A lone black stone there
    // gives "17b207".
    const int cell = grid[k % BoardSize][k / BoardSize];
    if (cell == 0) {
      ++empties;
      continue;
    }
    if (empties > 0) text += std::to_string(empties);
    text += cell == 1 ? 'b' : 'B';
    empties = 0;
  }
  if (empties > 0) text += std::to_string(empties);
  return text;
}

namespace {

// Symmetry s of the square: bit 0 mirrors x, bit 1 mirrors y, bit 2 swaps the axes.
BoardGrid Transformed(const BoardGrid& grid, int s) {
  constexpr int last = BoardSize - 1;
  BoardGrid out{};
  for (int x = 0; x < BoardSize; ++x) {
    for (int y = 0; y < BoardSize; ++y) {
      int tx = (s & 1) ? last - x : x;
      int ty = (s & 2) ? last - y : y;
      // Swapping after the mirrors matters: s = 5 sends (x, y) to (y, last - x), a quarter turn.
      if (s & 4) std::swap(tx, ty);
      out[tx][ty] = grid[x][y];
    }
  }
  return out;
}

}  // namespace

std::string SymmetryKey(const BoardGrid& grid) {
  std::string key = PositionText(grid);
  // The smallest text in string order wins, whichever orientation came in.
  for (int s = 1; s < 8; ++s) key = std::min(key, PositionText(Transformed(grid, s)));
  return key;
}
