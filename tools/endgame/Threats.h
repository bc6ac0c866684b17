#pragma once
// Threats of one colour on a grid, read from the windows of five points
// along the four lines: a window with four own stones and no other leaves a
// five point, one with three own stones and no other leaves two four points.
#include <array>
#include <vector>

#include "core/BoardGrid.h"
#include "tools/endgame/BoardPoint.h"

class Threats {
 public:
  // Empty points where a stone of `color` completes five in a row.
  static std::vector<BoardPoint> FivePoints(const BoardGrid& grid, int color);
  // The five points on the windows through (x, y): after a new stone there,
  // these are the only new ones.
  static std::vector<BoardPoint> FivePointsThrough(const BoardGrid& grid, BoardPoint p, int color);
  // Empty points where a stone of `color` makes a four.
  static std::vector<BoardPoint> FourPoints(const BoardGrid& grid, int color);

 private:
  struct Window {
    int own = 0;
    int other = 0;
    int emptyCount = 0;
    std::array<BoardPoint, 5> empties{};
  };
  static Window Read(const BoardGrid& grid, BoardPoint start, int dx, int dy, int color);
  // Every window of the board that holds `own` stones of `color` and no other.
  template <class F>
  static void ForEachWindow(const BoardGrid& grid, int color, int own, F&& onWindow);
  static void AddOnce(std::vector<BoardPoint>& points, BoardPoint p);
};
