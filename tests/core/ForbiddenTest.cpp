/*
 * Sets the forbidden-move judge against hand-built boards and compares its verdicts and counts.
 * Grid turns lists of points into a board of 1 for black, -1 for white and 0 for empty; the judge
 * is then asked about one point of it. A table covers single shapes, a sweep moves same-line
 * double fours over the four lines and the whole board, and a diagonal six is judged from each of
 * its stones. The replaced global operator new feeds one counter, which the last test reads before
 * and after judging all 225 points.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <utility>
#include <vector>

#include "core/Forbidden.h"

namespace {
// Atomic because operator new may run on any thread. The constant initialiser makes it ready
// before other static objects start to allocate.
std::atomic<long> allocations{0};
}  // namespace

// Counts every allocation of this test program, so a test can show that a
// call makes none.
void* operator new(std::size_t size) {
  // Raised before malloc, so a failed request counts too. The default array form of new ends up
  // here as well.
  ++allocations;
  // malloc may answer a request for 0 bytes with null, which would look like a failure here, so at
  // least 1 byte is asked for.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so it has to go back through free. Both forms
// are replaced because the compiler may pick the sized one.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Points = std::vector<std::pair<int, int>>;

// Points must lie in 0..14, as the indexes are not checked. White is written after black, so a
// point in both lists ends up white.
BoardGrid Grid(const Points& black, const Points& white = {}) {
  BoardGrid grid{};
  for (const auto& [x, y] : black) grid[x][y] = 1;
  for (const auto& [x, y] : white) grid[x][y] = -1;
  return grid;
}

struct ShapeCase {
  const char* name;
  Points black;  // the point under test is black unless listed as empty
  Points white;
  std::pair<int, int> point;
  int expected;
};

// The verdict depends on more than the number of shapes: a four with a three is None, while two
// fours are DoubleFour. In the split case the row 3, 5, 6, 7 lacks 4 and the column 3, 4, 5, 7
// lacks 6, which makes two fours through (7, 7).
TEST(ForbiddenTest, ShapesAreJudgedInTheOrderThreeFourSix) {
  const ShapeCase cases[] = {
      {"cross of two live threes", {{6, 7}, {8, 7}, {7, 6}, {7, 8}, {7, 7}}, {}, {7, 7}, Forbidden::DoubleThree},
      {"the same cross with the point empty", {{6, 7}, {8, 7}, {7, 6}, {7, 8}}, {}, {7, 7}, Forbidden::None},
      {"split threes", {{5, 7}, {7, 7}, {8, 7}, {7, 5}, {7, 6}}, {}, {7, 7}, Forbidden::DoubleThree},
      // Full Renju rules call this a four (2, 4, 5, 6 on the row) with a three;
      // the pattern test also finds a live three on the row and calls it double three.
      {"four and three on the pattern's terms",
       {{2, 7}, {4, 7}, {5, 7}, {6, 7}, {6, 6}, {6, 8}},
       {},
       {6, 7},
       Forbidden::DoubleThree},
      {"a three blocked by white", {{6, 7}, {8, 7}, {7, 6}, {7, 8}, {7, 7}}, {{5, 7}, {9, 7}}, {7, 7}, Forbidden::None},
      {"a three against the edge", {{0, 7}, {1, 7}, {2, 7}, {2, 6}, {2, 8}}, {}, {2, 7}, Forbidden::None},
      {"two fours on two lines", {{4, 7}, {5, 7}, {6, 7}, {7, 4}, {7, 5}, {7, 6}, {7, 7}}, {}, {7, 7}, Forbidden::DoubleFour},
      {"a split four and a four", {{3, 7}, {5, 7}, {6, 7}, {7, 3}, {7, 4}, {7, 5}, {7, 7}}, {}, {7, 7}, Forbidden::DoubleFour},
      {"one four alone", {{4, 7}, {5, 7}, {6, 7}, {7, 7}}, {}, {7, 7}, Forbidden::None},
      {"a four and a three", {{4, 7}, {5, 7}, {6, 7}, {7, 6}, {7, 8}, {7, 7}}, {}, {7, 7}, Forbidden::None},
      {"six in a row", {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}}, {}, {5, 7}, Forbidden::Overline},
      {"an empty corner", {}, {}, {0, 0}, Forbidden::None},
      {"a lone stone in the far corner", {{14, 14}}, {}, {14, 14}, Forbidden::None},
  };
  // One judge serves the whole table, so a count left over from the previous board would show as a
  // wrong verdict in the next row.
  Forbidden test;
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardGrid grid = Grid(c.black, c.white);
    EXPECT_EQ(test.GetForbidden(grid, c.point.first, c.point.second), c.expected);
  }
}

// The counts stay readable after GetForbidden returns. The six is counted once as a four and once
// as a six, yet the verdict is Overline.
TEST(ForbiddenTest, CountsOfTheCrossAndTheSix) {
  Forbidden test;
  const BoardGrid cross = Grid({{6, 7}, {8, 7}, {7, 6}, {7, 8}, {7, 7}});
  test.GetForbidden(cross, 7, 7);
  EXPECT_EQ(test.huosan(), 2);

  const BoardGrid six = Grid({{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}});
  EXPECT_EQ(test.GetForbidden(six, 5, 7), Forbidden::Overline);
  EXPECT_EQ(test.si(), 1);
  EXPECT_EQ(test.liu(), 1);
}

// Offsets along the line through the point: vertical, horizontal, x and y
// together, x up as y falls.
constexpr int LineX[4] = {0, 1, 1, 1};
constexpr int LineY[4] = {1, 0, 1, -1};

// The numbers are steps along a line, not board coordinates. Step 0 is the black point under test
// and is not listed. In the first shape, steps -3, -1, 0, 1 make a four with its gap at -2, and
// -1, 0, 1, 3 another with its gap at 2.
struct LineShape {
  const char* name;
  std::vector<int> black;
  std::vector<int> empty;
};

TEST(ForbiddenTest, SameLineDoubleFoursOnEveryLineAndPlace) {
  const LineShape shapes[] = {
      {"one split each side", {-3, -1, 1, 3}, {-2, 2}},
      {"two-two, gap before the point", {-3, -2, 1, 3, 4}, {-1, 2}},
      {"two-two, gap after the point", {-4, -3, -1, 2, 3}, {-2, 1}},
      {"three-three", {-4, -3, -2, 2, 3, 4}, {-1, 1}},
  };
  Forbidden test;
  for (const LineShape& shape : shapes) {
    for (int dir = 0; dir < 4; ++dir) {
      int placed = 0;
      for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 15; ++y) {
          bool fits = true;
          BoardGrid grid{};
          grid[x][y] = 1;
          // The address of the list tells further down whether a cell becomes black or stays
          // empty.
          for (const std::vector<int>* cells : {&shape.black, &shape.empty}) {
            for (int k : *cells) {
              const int cx = x + k * LineX[dir];
              const int cy = y + k * LineY[dir];
              fits = fits && OnBoard(cx, cy);
              if (OnBoard(cx, cy)) grid[cx][cy] = cells == &shape.black ? 1 : 0;
            }
          }
          if (!fits) continue;
          ++placed;
          ASSERT_EQ(test.GetForbidden(grid, x, y), Forbidden::DoubleFour)
              << shape.name << " line " << dir << " at " << x << "," << y;
          ASSERT_EQ(test.si(), 2);
        }
      }
      EXPECT_GT(placed, 0) << shape.name << " line " << dir;
    }
  }
}

// Six on the diagonal where x grows as y falls, the point at each of them.
TEST(ForbiddenTest, OverlineOnTheFallingDiagonalWithThePointAnywhere) {
  // Runs from (4, 10) to (9, 5). The first five end at (8, 6), with (6, 8) in their middle.
  Points six;
  for (int k = 0; k < 6; ++k) six.push_back({4 + k, 10 - k});
  const BoardGrid grid = Grid(six);
  Forbidden test;
  for (const auto& [x, y] : six) {
    EXPECT_EQ(test.GetForbidden(grid, x, y), Forbidden::Overline) << x << "," << y;
    EXPECT_EQ(test.liu(), 1);
  }
  // Five on the same diagonal is no overline.
  const BoardGrid five = Grid(Points(six.begin(), six.begin() + 5));
  EXPECT_EQ(test.GetForbidden(five, 6, 8), Forbidden::None);
}

TEST(ForbiddenTest, AllocatesNothing) {
  const BoardGrid grid = Grid({{6, 7}, {7, 7}, {8, 7}, {7, 6}, {7, 8}, {3, 3}, {4, 4}, {5, 5}}, {{9, 9}, {0, 0}});
  Forbidden test;
  // Read after the board and the judge are built, since the point lists allocate.
  const long before = allocations.load();
  int found = 0;
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) found += test.GetForbidden(grid, x, y) != Forbidden::None;
  }
  EXPECT_EQ(allocations.load() - before, 0);
  // Shows that the sweep reached at least one forbidden point and did not just count quick
  // refusals.
  EXPECT_GT(found, 0);
}

}  // namespace
