#pragma once
// What a record's cursor reads of the match controller stepping through it.
#include <vector>

#include "core/GameMode.h"

class IRecordMatch {
 public:
  virtual ~IRecordMatch() = default;
  // The mode of the current set-up.
  virtual GameMode Mode() const = 0;
  // The position's move codes in playing order, stones of the position text included.
  virtual const std::vector<int>& MoveList() const = 0;
};
