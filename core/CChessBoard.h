#pragma once
// The board's square index conversions; the board view builds on this class.
#include "engine/Vector.h"

class CChessBoard {
 public:
  static int LocToSq(int x, int y) { return x + 16 * y; }
  static Engine::Vector2 SqToLoc(int sq) { return {static_cast<float>(sq & 15), static_cast<float>(sq >> 4)}; }
};
