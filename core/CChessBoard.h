#pragma once
// The board's square index conversions; the board view builds on this class.
#include "core/CChessUtil.h"

class CChessBoard {
 public:
  static int LocToSq(int x, int y) { return x + 16 * y; }
  static BoardLoc SqToLoc(int sq) { return {static_cast<float>(sq & 15), static_cast<float>(sq >> 4)}; }
};
