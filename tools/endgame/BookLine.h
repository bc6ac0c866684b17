#pragma once
// What a book line asks of the player, read from its position: whether a
// later stone played early wins sooner than the line (the computer answers
// from the book by the stone's place in the line, so such a line can be cut
// short), and the shape of its winning stone.
#include <vector>

#include "core/BoardGrid.h"
#include "tools/endgame/BoardPoint.h"

// How the stone before the five leaves two five points.
enum class WinShape {
  StraightThree,  // an open three grown at its end into an open four
  SplitThree,     // a split three closed into an open four
  DoubleFour,     // two fours, on two lines or split on one
};
constexpr int WinShapeCount = 3;

struct LineShape {
  WinShape shape = WinShape::StraightThree;
  bool fourThree = false;   // the stone before the open four made a four and its three at once
  bool brokenFour = false;  // some four's five point lies between its stones
  bool edgeFour = false;    // some four's five point lies on the board's edge
};

// The shapes of a set of lines, counted.
struct ShapeTally {
  int shapes[WinShapeCount] = {};
  int fourThrees = 0;
  int brokenFours = 0;
  int edgeFours = 0;

  void Add(const LineShape& shape) {
    ++shapes[static_cast<int>(shape.shape)];
    fourThrees += shape.fourThree;
    brokenFours += shape.brokenFour;
    edgeFours += shape.edgeFour;
  }
};

class BookLine {
 public:
  // line: move codes from black's first stone to the five.
  BookLine(const BoardGrid& grid, std::vector<int> line);

  // True when, at a step with more than two black stones still to play, a
  // later black stone of the line played first makes five at once, or a
  // four that the book's next white reply does not block.
  bool HasShortCut() const;
  LineShape Shape() const;

 private:
  BoardPoint Black(int i) const;
  BoardPoint White(int i) const;
  int BlackStones() const { return static_cast<int>(line_.size() + 1) / 2; }
  // The grid after the first `steps` black stones and their replies.
  BoardGrid After(int steps) const;

  BoardGrid grid_;
  std::vector<int> line_;
};
