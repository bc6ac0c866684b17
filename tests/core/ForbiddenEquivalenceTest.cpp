// The table form of the forbidden test against the window scans it
// replaces, on seeded random boards of every density: every point, with a
// black stone put on it as the computer does and as the board stands.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/Forbidden.h"
#include "tests/core/ForbiddenReference.h"
#include "tests/core/RandomBoards.h"

namespace {

using Gomoku::Test::RandomBoard;
using Gomoku::Test::Spread;

struct Tally {
  long points = 0;
  long answers[4] = {};
  long differences = 0;
};

void Compare(BoardGrid& grid, int x, int y, Forbidden& table, ForbiddenReference& scans, Tally& tally) {
  const int expected = scans.GetForbidden(grid, x, y);
  const int got = table.GetForbidden(grid, x, y);
  ++tally.points;
  ++tally.answers[expected];
  const bool same = got == expected && table.huosan() == scans.huosan() && table.si() == scans.si() &&
                    table.liu() == scans.liu();
  if (!same && tally.differences++ < 10) ADD_FAILURE() << "point (" << x << ", " << y << ")";
}

TEST(ForbiddenEquivalenceTest, TheTableAnswersEveryPointAsTheWindowScans) {
  Engine::Random random(20270101);
  Forbidden table;
  ForbiddenReference scans;
  Tally tally;
  for (int board = 0; tally.points < 1000000; ++board) {
    const int stones = random.Range(0, 200);
    const Spread spread = board % 2 == 0 ? Spread::Scattered : Spread::Clustered;
    BoardGrid grid = RandomBoard(random, stones, spread, board % 4 == 3);
    // Dense black boards now and then, where sixes and double fours abound.
    if (board % 8 == 5) {
      for (auto& column : grid)
        for (int& cell : column) cell = random.Range(0, 10) < 6 ? 1 : cell;
    }
    for (int x = 0; x < BoardSize; ++x) {
      for (int y = 0; y < BoardSize; ++y) {
        Compare(grid, x, y, table, scans, tally);
        if (grid[x][y] != 0) continue;
        grid[x][y] = 1;
        Compare(grid, x, y, table, scans, tally);
        grid[x][y] = 0;
      }
    }
  }
  EXPECT_EQ(tally.differences, 0);
  std::printf("%ld points: none %ld, double three %ld, double four %ld, overline %ld; %ld differ\n", tally.points,
              tally.answers[0], tally.answers[1], tally.answers[2], tally.answers[3], tally.differences);
}

}  // namespace
