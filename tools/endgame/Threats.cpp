/*
 * Finds where a colour can make a five or a four by counting stones in windows of five points.
 * FivePoints and FourPoints scan the whole board through ForEachWindow, FivePointsThrough reads
 * just the windows that hold one point, and AddOnce merges points that overlapping windows share.
 */
#include "tools/endgame/Threats.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<std::pair<int, int>, 4> Directions{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};

// With both ends on the board, the three points between are on it too; Read relies on this.
bool WindowFits(BoardPoint start, int dx, int dy) {
  return OnBoard(start.x, start.y) && OnBoard(start.x + 4 * dx, start.y + 4 * dy);
}

}  // namespace

Threats::Window Threats::Read(const BoardGrid& grid, BoardPoint start, int dx, int dy, int color) {
  Window w;
  for (int k = 0; k < 5; ++k) {
    const BoardPoint p{start.x + k * dx, start.y + k * dy};
    const int cell = grid[p.x][p.y];
    if (cell == color) {
      ++w.own;
    } else if (cell != 0) {
      ++w.other;
    } else {
      w.empties[w.emptyCount++] = p;
    }
  }
  return w;
}

template <class F>
void Threats::ForEachWindow(const BoardGrid& grid, int color, int own, F&& onWindow) {
  for (const auto& [dx, dy] : Directions) {
    for (int x = 0; x < BoardSize; ++x) {
      for (int y = 0; y < BoardSize; ++y) {
        if (!WindowFits({x, y}, dx, dy)) continue;
        const Window w = Read(grid, {x, y}, dx, dy, color);
        if (w.own == own && w.other == 0) onWindow(w);
      }
    }
  }
}

void Threats::AddOnce(std::vector<BoardPoint>& points, BoardPoint p) {
  if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
}

std::vector<BoardPoint> Threats::FivePoints(const BoardGrid& grid, int color) {
  std::vector<BoardPoint> points;
  // Four own stones and no other leave exactly one empty point, so empties[0] is set.
  ForEachWindow(grid, color, 4, [&](const Window& w) { AddOnce(points, w.empties[0]); });
  return points;
}

std::vector<BoardPoint> Threats::FivePointsThrough(const BoardGrid& grid, BoardPoint p, int color) {
  std::vector<BoardPoint> points;
  for (const auto& [dx, dy] : Directions) {
    for (int k = 0; k < 5; ++k) {
      // Stepping back k points from p gives the five windows that hold it, at most 20 over the
      // four directions.
      const BoardPoint start{p.x - k * dx, p.y - k * dy};
      if (!WindowFits(start, dx, dy)) continue;
      const Window w = Read(grid, start, dx, dy, color);
      if (w.own == 4 && w.other == 0) AddOnce(points, w.empties[0]);
    }
  }
  return points;
}

std::vector<BoardPoint> Threats::FourPoints(const BoardGrid& grid, int color) {
  std::vector<BoardPoint> points;
  // Stones at 5, 6 and 7 of an otherwise empty row match the windows 3-7, 4-8 and 5-9, hence the
  // points 3, 4, 8 and 9.
  ForEachWindow(grid, color, 3, [&](const Window& w) {
    for (int i = 0; i < w.emptyCount; ++i) AddOnce(points, w.empties[i]);
  });
  return points;
}
