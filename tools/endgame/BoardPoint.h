#pragma once
// A point of the board and the board's eight symmetries, as the generator
// needs them: move codes, position texts and a key equal for mirrored boards.
#include <string>

#include "core/BoardGrid.h"

struct BoardPoint {
  int x = 0;
  int y = 0;

  int Code() const;  // the move code x * 256 + y
  friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

// The position text of a grid: x runs fastest, a number counts empty
// points, "b" black, "B" white; the trailing count closes the 225 points.
std::string PositionText(const BoardGrid& grid);

// The same text for a board and for all its rotations and reflections.
std::string SymmetryKey(const BoardGrid& grid);
