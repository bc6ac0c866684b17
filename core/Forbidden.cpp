#include "core/Forbidden.h"

namespace {

// A line through the point is read at offsets -Reach..+Reach (offsets grow
// with x, with y on the vertical line). Each cell is a base-3 digit: empty,
// black, or anything else (white, beyond the board). Every pattern lies
// within four cells of the point except the six, which is counted apart.
constexpr int Reach = 4;
constexpr int Cells = 2 * Reach + 1;
constexpr int E = 0;
constexpr int B = 1;
constexpr int Other = 2;

constexpr int PowerOfThree(int n) { return n == 0 ? 1 : 3 * PowerOfThree(n - 1); }
constexpr int Codes = PowerOfThree(Cells);

constexpr uint8_t LiveThreeFlag = 1;
constexpr uint8_t FourFlag = 2;
constexpr uint8_t SameLineDoubleFourFlag = 4;

// Vertical, horizontal, x and y together, x up as y falls.
constexpr int DirX[4] = {0, 1, 1, 1};
constexpr int DirY[4] = {1, 0, 1, -1};

// A line that holds fewer than five points of the board has room for no
// pattern: the diagonals cut short by a corner.
constexpr bool RoomForFive(int dir, int x, int y) {
  constexpr int Least = 5;
  switch (dir) {
    case 2: return BoardSize - (x > y ? x - y : y - x) >= Least;
    case 3: {
      const int off = x + y - (BoardSize - 1);
      return BoardSize - (off > 0 ? off : -off) >= Least;
    }
    default: return true;
  }
}

struct Line {
  int cell[Cells];
  int operator[](int offset) const { return cell[offset + Reach]; }
};

Line Decode(int code) {
  Line line{};
  for (int k = 0; k < Cells; ++k) {
    line.cell[k] = code % 3;
    code /= 3;
  }
  return line;
}

// 6-cell windows E ? ? ? ? E whose middle holds three black and one empty,
// with the point on one of the black cells.
bool HasLiveThree(const Line& line) {
  if (line[0] != B) return false;
  for (int start = -4; start <= -1; ++start) {
    if (line[start] != E || line[start + 5] != E) continue;
    int black = 0;
    int empty = 0;
    for (int k = 1; k <= 4; ++k) {
      black += line[start + k] == B;
      empty += line[start + k] == E;
    }
    if (black == 3 && empty == 1) return true;
  }
  return false;
}

// 5-cell windows holding the point that match one of the four shapes; a cell
// a shape does not name is not tested.
bool HasFour(const Line& line) {
  for (int s = -4; s <= 0; ++s) {
    const bool b0 = line[s] == B, b1 = line[s + 1] == B, b2 = line[s + 2] == B, b3 = line[s + 3] == B,
               b4 = line[s + 4] == B;
    if ((b0 && b1 && b2 && b3) || (b1 && b2 && b3 && b4) || (b0 && line[s + 1] == E && b2 && b3 && b4) ||
        (b0 && b1 && line[s + 2] == E && b3 && b4) || (b0 && b1 && b2 && line[s + 3] == E && b4)) {
      return true;
    }
  }
  return false;
}

// Two fours on the one line: cells that must be black and cells that must
// be empty, as offsets from the point, whose own cell is never listed.
struct Shape {
  int black[6];
  int blackCount;
  int empty[2];
};

constexpr Shape SameLineDoubleFours[] = {
    {{-3, -1, 1, 3}, 4, {-2, 2}},         // one split each side
    {{-3, -2, 1, 3, 4}, 5, {-1, 2}},      // two-two, gap before the point
    {{-4, -3, -1, 2, 3}, 5, {-2, 1}},     // two-two, gap after the point
    {{-4, -3, -2, 2, 3, 4}, 6, {-1, 1}},  // three-three
};

bool HasSameLineDoubleFour(const Line& line) {
  for (const Shape& shape : SameLineDoubleFours) {
    bool match = line[shape.empty[0]] == E && line[shape.empty[1]] == E;
    for (int k = 0; match && k < shape.blackCount; ++k) match = line[shape.black[k]] == B;
    if (match) return true;
  }
  return false;
}

struct PatternTable {
  uint8_t flags[Codes];
};

PatternTable BuildPatterns() {
  PatternTable table{};
  for (int code = 0; code < Codes; ++code) {
    const Line line = Decode(code);
    table.flags[code] = static_cast<uint8_t>((HasLiveThree(line) ? LiveThreeFlag : 0) |
                                             (HasFour(line) ? FourFlag : 0) |
                                             (HasSameLineDoubleFour(line) ? SameLineDoubleFourFlag : 0));
  }
  return table;
}

// Built once as the program starts: 19683 lines, well under a millisecond.
const PatternTable Patterns = BuildPatterns();

// 1 gives B, 0 gives E, -1 gives Other, without a branch on the stone: the
// cells of a line are as good as random to the branch predictor.
constexpr int Digit(int cell) { return (cell & 1) + ((cell >> 1) & 1); }
static_assert(Digit(1) == B && Digit(0) == E && Digit(-1) == Other);

// The code of the line along (DX, DY); a cell beyond the board reads as
// Other. The read itself stays on the board (at the point) and the choice is
// made without a branch.
template <int DX, int DY>
int LineCode(const BoardGrid& board, int x, int y) {
  int code = 0;
  int weight = 1;
  for (int k = -Reach; k <= Reach; ++k, weight *= 3) {
    const int cx = x + k * DX;
    const int cy = y + k * DY;
    const bool on = (DX == 0 || static_cast<unsigned>(cx) < BoardSize) &&
                    (DY == 0 || static_cast<unsigned>(cy) < BoardSize);
    const int cell = board[on ? cx : x][on ? cy : y];
    code += (on ? Digit(cell) : Other) * weight;
  }
  return code;
}

int Count(const std::array<uint8_t, 4>& lines, uint8_t flag) {
  int count = 0;
  for (const uint8_t line : lines) count += (line & flag) != 0;
  return count;
}

}  // namespace

int Forbidden::GetForbidden(const BoardGrid& b, int x, int y) {
  board_ = &b;
  x_ = x;
  y_ = y;
  const LineFlags lines = ReadLines();
  if (CountLiveThrees(lines) > 1) return DoubleThree;
  if (CountFours(lines) > 1) return DoubleFour;
  if (CountSixes(lines) > 0) return Overline;
  return None;
}

int Forbidden::huosan() const { return CountLiveThrees(ReadLines()); }
int Forbidden::si() const { return CountFours(ReadLines()); }
int Forbidden::liu() const { return CountSixes(ReadLines()); }

Forbidden::LineFlags Forbidden::ReadLines() const {
  const BoardGrid& b = *board_;
  LineFlags lines{Patterns.flags[LineCode<0, 1>(b, x_, y_)], Patterns.flags[LineCode<1, 0>(b, x_, y_)], 0, 0};
  if (RoomForFive(2, x_, y_)) lines[2] = Patterns.flags[LineCode<1, 1>(b, x_, y_)];
  if (RoomForFive(3, x_, y_)) lines[3] = Patterns.flags[LineCode<1, -1>(b, x_, y_)];
  return lines;
}

int Forbidden::CountLiveThrees(const LineFlags& lines) { return Count(lines, LiveThreeFlag); }

// Lines with a four; any same-line double four makes it two.
int Forbidden::CountFours(const LineFlags& lines) {
  return Count(lines, SameLineDoubleFourFlag) > 0 ? 2 : Count(lines, FourFlag);
}

// Lines where the point's black stone stands in a run of six or more. Such
// a run holds five black cells within four of the point, which the table
// reads as a four, so only lines with a four are walked.
int Forbidden::CountSixes(const LineFlags& lines) const {
  const BoardGrid& board = *board_;
  int count = 0;
  for (int dir = 0; dir < 4; ++dir) {
    if ((lines[dir] & FourFlag) == 0) continue;
    int run = 1;
    for (int sign : {1, -1}) {
      for (int k = 1, cx = x_ + sign * DirX[dir], cy = y_ + sign * DirY[dir];
           k <= 5 && OnBoard(cx, cy) && board[cx][cy] == 1; ++k, cx += sign * DirX[dir], cy += sign * DirY[dir]) {
        ++run;
      }
    }
    count += run >= 6 && board[x_][y_] == 1;
  }
  return count;
}
