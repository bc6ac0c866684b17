#pragma once
// Conversions between a point (x, y), its move code x * 256 + y (wire,
// records, the position's move list) and its square index x + 16 * y
// (between the board view and the match controller).
#include "engine/Vector.h"

class CChessUtil {
 public:
  static int DROP_MV(int x, int y) { return x * 256 + y; }
  static int MV2SQ(int mv) { return (mv & 15) * 16 + (mv >> 8); }
  // Goes through the square index, so a code whose y exceeds 15 wraps as the square does.
  static Engine::Vector2 MV2LOC(int mv) {
    const int sq = MV2SQ(mv);
    return {static_cast<float>(sq & 15), static_cast<float>(sq >> 4)};
  }
};
