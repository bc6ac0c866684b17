#include "tests/core/ForbiddenReference.h"

namespace {

constexpr int B = 1;
constexpr int E = 0;

// Vertical, horizontal, x and y together, x up as y falls; offsets grow with x
// (with y on the vertical line).
constexpr int DirX[4] = {0, 1, 1, 1};
constexpr int DirY[4] = {1, 0, 1, -1};

// A shape along a line: cells that must be black and cells that must be empty,
// as offsets from the point. The point's own cell is never listed.
struct Shape {
  int black[6];
  int blackCount;
  int empty[2];
};

constexpr Shape SameLineDoubleFours[] = {
    {{-3, -1, 1, 3}, 4, {-2, 2}},          // one split each side
    {{-3, -2, 1, 3, 4}, 5, {-1, 2}},       // two-two, gap before the point
    {{-4, -3, -1, 2, 3}, 5, {-2, 1}},      // two-two, gap after the point
    {{-4, -3, -2, 2, 3, 4}, 6, {-1, 1}},   // three-three
};

}  // namespace

int ForbiddenReference::GetForbidden(const BoardGrid& b, int x, int y) {
  board_ = &b;
  x_ = x;
  y_ = y;
  const Lines lines = LoadLines();
  if (CountLiveThrees(lines) > 1) return DoubleThree;
  if (CountFours(lines) > 1) return DoubleFour;
  if (CountSixes(lines) > 0) return Overline;
  return None;
}

int ForbiddenReference::huosan() const { return CountLiveThrees(LoadLines()); }
int ForbiddenReference::si() const { return CountFours(LoadLines()); }
int ForbiddenReference::liu() const { return CountSixes(LoadLines()); }

ForbiddenReference::Lines ForbiddenReference::LoadLines() const {
  Lines lines;
  for (int dir = 0; dir < 4; ++dir) {
    Line& line = lines[dir];
    for (int k = -Reach; k <= Reach; ++k) {
      const int cx = x_ + k * DirX[dir];
      const int cy = y_ + k * DirY[dir];
      line[k + Reach] = OnBoard(cx, cy) ? (*board_)[cx][cy] : Off;
    }
  }
  return lines;
}

int ForbiddenReference::CountLiveThrees(const Lines& lines) {
  int count = 0;
  for (const Line& line : lines) count += HasLiveThree(line) ? 1 : 0;
  return count;
}

// Lines with a four; any same-line double four makes it two.
int ForbiddenReference::CountFours(const Lines& lines) {
  int count = 0;
  bool sameLineDouble = false;
  for (const Line& line : lines) {
    count += HasFour(line) ? 1 : 0;
    sameLineDouble = sameLineDouble || HasSameLineDoubleFour(line);
  }
  return sameLineDouble ? 2 : count;
}

int ForbiddenReference::CountSixes(const Lines& lines) {
  int count = 0;
  for (const Line& line : lines) count += HasSix(line) ? 1 : 0;
  return count;
}

// 6-cell windows E ? ? ? ? E whose middle holds three black and one empty,
// with the point on one of the black cells.
bool ForbiddenReference::HasLiveThree(const Line& line) {
  for (int start = -4; start <= -1; ++start) {
    const int* c = &line[start + Reach];
    if (c[0] != E || c[5] != E) continue;  // also rejects windows off the board
    int black = 0;
    int empty = 0;
    for (int k = 1; k <= 4; ++k) {
      black += c[k] == B;
      empty += c[k] == E;
    }
    if (black == 3 && empty == 1 && c[-start] == B) return true;
  }
  return false;
}

// 5-cell windows holding the point that match one of the four shapes; a cell
// a shape does not name is not tested.
bool ForbiddenReference::HasFour(const Line& line) {
  for (int start = -4; start <= 0; ++start) {
    const int* c = &line[start + Reach];
    if (c[0] == Off || c[4] == Off) continue;
    const bool b0 = c[0] == B, b1 = c[1] == B, b2 = c[2] == B, b3 = c[3] == B, b4 = c[4] == B;
    if ((b0 && b1 && b2 && b3) || (b1 && b2 && b3 && b4) || (b0 && c[1] == E && b2 && b3 && b4) ||
        (b0 && b1 && c[2] == E && b3 && b4) || (b0 && b1 && b2 && c[3] == E && b4)) {
      return true;
    }
  }
  return false;
}

bool ForbiddenReference::HasSameLineDoubleFour(const Line& line) {
  for (const Shape& shape : SameLineDoubleFours) {
    bool match = line[shape.empty[0] + Reach] == E && line[shape.empty[1] + Reach] == E;
    for (int k = 0; match && k < shape.blackCount; ++k) match = line[shape.black[k] + Reach] == B;
    if (match) return true;
  }
  return false;
}

bool ForbiddenReference::HasSix(const Line& line) {
  int run = 0;
  for (int k = -Reach; k <= Reach; ++k) {
    run = line[k + Reach] == B ? run + 1 : 0;
    // A run of six reaching at least to the point contains it.
    if (run >= 6 && k >= 0) return true;
  }
  return false;
}
