#pragma once
// The Renju forbidden-move test as this game plays it: a pure pattern test
// of a black stone at one point (double three, double four, overline).
// Each of the four lines through the point is read as nine cells and looked
// up in a table of the patterns, built once when the program starts; a test
// copies and allocates nothing.
#include <array>
#include <cstdint>

#include "core/BoardGrid.h"

class Forbidden {
 public:
  static constexpr int None = 0;
  static constexpr int DoubleThree = 1;
  static constexpr int DoubleFour = 2;
  static constexpr int Overline = 3;

  // Decided in this order: double three, then double four, then overline.
  // No test looks for a five. `b` must outlive the calls to the counts below.
  int GetForbidden(const BoardGrid& b, int x, int y);

  // Lines through the stored point that hold a live three, a four, a six.
  int huosan() const;
  int si() const;
  int liu() const;

 private:
  // What a line holds through the point, as the table gives it.
  using LineFlags = std::array<uint8_t, 4>;

  LineFlags ReadLines() const;
  static int CountLiveThrees(const LineFlags& lines);
  static int CountFours(const LineFlags& lines);
  int CountSixes(const LineFlags& lines) const;

  const BoardGrid* board_ = nullptr;
  int x_ = 0;
  int y_ = 0;
};
