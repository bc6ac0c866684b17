#pragma once
// One seated player's clock as the referee keeps it: match seconds used and
// the move in progress, against a room's preset. The server alone ends a
// game on time.
#include <cstdint>

#include "core/TimeOption.h"

namespace Gomoku::StandIn {

class SeatClock {
 public:
  explicit SeatClock(const TimeOption& option) : option_(option) {}

  void Reset();
  // The move begins now; its limit is fixed here.
  void Start(int64_t nowMs);
  // The move ends: its whole seconds go to the match time while some is left.
  void Stop(int64_t nowMs);
  bool Running() const { return startMs_ != 0; }
  // The move has run past its limit plus the grace.
  bool TimedOut(int64_t nowMs, int64_t graceMs) const;

  int64_t TimeUsed() const { return used_; }
  int64_t StepUsedMs(int64_t nowMs) const { return Running() ? nowMs - startMs_ : 0; }
  int64_t LimitSeconds() const { return limit_; }

 private:
  TimeOption option_;
  int64_t used_ = 0;     // seconds
  int64_t startMs_ = 0;  // 0: stopped
  int64_t limit_ = 0;    // seconds
};

}  // namespace Gomoku::StandIn
