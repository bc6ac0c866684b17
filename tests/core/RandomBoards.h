#pragma once
// Seeded boards for the forbidden test's benchmark and checks: stones of
// alternating colours from black, either scattered over the board or
// grown in clusters around the stones already placed (where threes, fours
// and sixes come about), with no five unless asked for.
#include <cstdint>
#include <vector>

#include "core/BoardGrid.h"
#include "engine/Random.h"

namespace Gomoku::Test {

enum class Spread { Scattered, Clustered };

// Whether the stone at (x, y) stands in a row of five or more of its colour.
inline bool InFive(const BoardGrid& grid, int x, int y) {
  constexpr int Dirs[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  const int color = grid[x][y];
  for (const auto& d : Dirs) {
    int run = 1;
    for (int sign : {1, -1}) {
      for (int cx = x + sign * d[0], cy = y + sign * d[1]; OnBoard(cx, cy) && grid[cx][cy] == color;
           cx += sign * d[0], cy += sign * d[1]) {
        ++run;
      }
    }
    if (run >= 5) return true;
  }
  return false;
}

// `stones` stones (at most the board's cells), black first.
inline BoardGrid RandomBoard(Engine::Random& random, int stones, Spread spread, bool allowFives = false) {
  BoardGrid grid{};
  std::vector<int> placed;  // x + BoardSize * y
  int tries = 0;
  while (static_cast<int>(placed.size()) < stones && tries++ < 100000) {
    int x = random.Range(0, BoardSize);
    int y = random.Range(0, BoardSize);
    if (spread == Spread::Clustered && !placed.empty()) {
      const int near = placed[random.Range(0, static_cast<int>(placed.size()))];
      x = near % BoardSize + random.Range(-2, 3);
      y = near / BoardSize + random.Range(-2, 3);
    }
    if (!OnBoard(x, y) || grid[x][y] != 0) continue;
    grid[x][y] = placed.size() % 2 == 0 ? 1 : -1;
    if (!allowFives && InFive(grid, x, y)) {
      grid[x][y] = 0;
      continue;
    }
    placed.push_back(x + BoardSize * y);
  }
  return grid;
}

// The benchmark's set: 5 to 120 stones, each count scattered and clustered.
inline std::vector<BoardGrid> VariedBoards() {
  std::vector<BoardGrid> boards;
  Engine::Random random(20261231);
  for (int stones = 5; stones <= 120; stones += 5) {
    for (Spread spread : {Spread::Scattered, Spread::Clustered}) boards.push_back(RandomBoard(random, stones, spread));
  }
  return boards;
}

}  // namespace Gomoku::Test
