#pragma once
// One found level: the position with black to move and its book line.
#include <vector>

#include "core/BoardGrid.h"
#include "tools/endgame/BookLine.h"

struct Puzzle {
  BoardGrid grid{};
  std::vector<int> line;  // move codes, black first, ending with black's five
  // Four-making first stones per winning one: more false leads, harder.
  double hardness = 0;
  LineShape shape;
};
