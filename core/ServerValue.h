#pragma once
// Values of the game server's calls, checked where they enter. A value out of
// range fails like a missing strict member (JInvalidTypeException), so the
// call that carried it changes nothing. Values are taken whole (read with
// AsLong), so that a huge number cannot pass as its low 32 bits.
#include <cstdint>

#include "core/GameResult.h"

class ServerValue {
 public:
  // A move code x * 256 + y with x and y in 0..14.
  static int Move(int64_t mv);
  static int Side(int64_t side);      // 0 or 1
  static int Winner(int64_t winner);  // -1, 0 or 1
  static GameResult Result(int64_t value);
};
