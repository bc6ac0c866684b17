/*
 * Replays a line of alternating moves, black first, on a copy of the starting grid and asks
 * Threats for black's five points along the way. HasShortCut tries later black stones early, while
 * Shape examines the fours and then the stone before the five. Both get their positions from
 * After, which returns a fresh grid, so the stored grid and line stay unchanged.
 */
#include "tools/endgame/BookLine.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "tools/endgame/Threats.h"

namespace {

// Undoes the move code x * 256 + y: 775 gives (3, 7).
BoardPoint FromCode(int code) { return {code / 256, code % 256}; }

bool Contains(const std::vector<BoardPoint>& points, BoardPoint p) {
  return std::find(points.begin(), points.end(), p) != points.end();
}

// The unit step from a to b when they share a line, else (0, 0).
std::pair<int, int> Step(BoardPoint a, BoardPoint b) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  // From (3, 3), the point (7, 7) gives the step (1, 1), but (5, 4) gives (0, 0). Equal points
  // give (0, 0) too.
  if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy)) return {0, 0};
  return {(dx > 0) - (dx < 0), (dy > 0) - (dy < 0)};
}

bool Same(std::pair<int, int> a, std::pair<int, int> b) {
  return (a.first == b.first && a.second == b.second) || (a.first == -b.first && a.second == -b.second);
}

int Distance(BoardPoint a, BoardPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

bool Black(const BoardGrid& grid, int x, int y) { return OnBoard(x, y) && grid[x][y] == 1; }

// A five point with black stones on both sides along the four's line.
bool SplitsItsFour(const BoardGrid& grid, BoardPoint five, BoardPoint stone) {
  const auto [dx, dy] = Step(five, stone);
  return Black(grid, five.x + dx, five.y + dy) && Black(grid, five.x - dx, five.y - dy);
}

bool OnEdge(BoardPoint p) { return p.x == 0 || p.y == 0 || p.x == BoardSize - 1 || p.y == BoardSize - 1; }

}  // namespace

BookLine::BookLine(const BoardGrid& grid, std::vector<int> line) : grid_(grid), line_(std::move(line)) {}

BoardPoint BookLine::Black(int i) const { return FromCode(line_[static_cast<size_t>(2 * i)]); }
BoardPoint BookLine::White(int i) const { return FromCode(line_[static_cast<size_t>(2 * i + 1)]); }

// `steps` may be at most BlackStones() - 1, because the last black stone has no reply: in a line
// of five moves, White(2) would read past the end.
BoardGrid BookLine::After(int steps) const {
  BoardGrid grid = grid_;
  for (int i = 0; i < steps; ++i) {
    grid[Black(i).x][Black(i).y] = 1;
    grid[White(i).x][White(i).y] = -1;
  }
  return grid;
}

bool BookLine::HasShortCut() const {
  const int stones = BlackStones();
  for (int step = 0; stones - step > 2; ++step) {
    BoardGrid grid = After(step);
    const std::vector<BoardPoint> fivesNow = Threats::FivePoints(grid, 1);
    for (int later = step + 1; later < stones; ++later) {
      const BoardPoint p = Black(later);
      if (Contains(fivesNow, p)) return true;
      grid[p.x][p.y] = 1;
      const std::vector<BoardPoint> fives = Threats::FivePoints(grid, 1);
      // Taken back so that the next candidate is tried on the same position.
      grid[p.x][p.y] = 0;
      const BoardPoint reply = White(step);
      if (std::any_of(fives.begin(), fives.end(), [&](BoardPoint f) { return !(f == reply); })) return true;
    }
  }
  return false;
}

LineShape BookLine::Shape() const {
  const int stones = BlackStones();
  LineShape result;
  // Every four of the line: the stone, its five points and the grid with it.
  for (int i = 0; i + 1 < stones; ++i) {
    BoardGrid grid = After(i);
    const BoardPoint stone = Black(i);
    grid[stone.x][stone.y] = 1;
    for (const BoardPoint five : Threats::FivePointsThrough(grid, stone, 1)) {
      result.brokenFour = result.brokenFour || SplitsItsFour(grid, five, stone);
      result.edgeFour = result.edgeFour || OnEdge(five);
    }
  }

  // The last black stone makes the five, so this is the one before it; the line needs at least two
  // black stones.
  const BoardPoint winning = Black(stones - 2);
  BoardGrid grid = After(stones - 2);
  grid[winning.x][winning.y] = 1;
  const std::vector<BoardPoint> fives = Threats::FivePointsThrough(grid, winning, 1);
  // An open four: both five points on one line, four stones between them.
  result.shape = WinShape::DoubleFour;
  if (fives.size() != 2) return result;
  const BoardPoint a = fives[0];
  const BoardPoint b = fives[1];
  // With five points at 2 and 7 on a row, the stones fill 3 to 6, hence the distance of 5.
  if (!Same(Step(winning, a), Step(winning, b)) || Distance(a, b) != 5) {
    return result;
  }
  const BoardPoint before = stones >= 3 ? Black(stones - 3) : winning;
  // Same ignores direction, so both distances are needed to place the stone between the five
  // points. With these at 2 and 7, a stone at 4 passes (2 and 3), one at 8 fails (6 from the
  // first).
  result.fourThree = stones >= 3 && Same(Step(a, before), Step(a, b)) && Distance(a, before) < 5 &&
                     Distance(b, before) < 5;
  result.shape = Distance(winning, a) == 1 || Distance(winning, b) == 1 ? WinShape::StraightThree
                                                                        : WinShape::SplitThree;
  return result;
}
