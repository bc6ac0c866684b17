#pragma once
// The forbidden test as it stood before its table form, kept only to check
// the table form answers every point alike: window scans over the grid.
#include <array>

#include "core/BoardGrid.h"

class ForbiddenReference {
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
  // The cells at offsets -Reach..+Reach along one line; Off beyond the board.
  static constexpr int Reach = 5;
  static constexpr int Off = 2;
  using Line = std::array<int, 2 * Reach + 1>;

  using Lines = std::array<Line, 4>;

  // Each test reads the four lines; GetForbidden loads them once for all three.
  Lines LoadLines() const;
  static int CountLiveThrees(const Lines& lines);
  static int CountFours(const Lines& lines);
  static int CountSixes(const Lines& lines);
  static bool HasLiveThree(const Line& line);
  static bool HasFour(const Line& line);
  static bool HasSameLineDoubleFour(const Line& line);
  static bool HasSix(const Line& line);

  const BoardGrid* board_ = nullptr;
  int x_ = 0;
  int y_ = 0;
};
