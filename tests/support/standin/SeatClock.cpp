/*
 * Charges a player's moves to his match time and fixes each move's limit at its start; each Start
 * is paired with a Stop.
 */
#include "tests/support/standin/SeatClock.h"

#include <algorithm>

namespace Gomoku::StandIn {

void SeatClock::Reset() {
  used_ = 0;
  startMs_ = 0;
  limit_ = 0;
}

void SeatClock::Start(int64_t nowMs) {
  // With TotalTime 600, StepTime 30 and CountDown 10, 580 used leaves 20 and a limit of 30; 600
  // used leaves only the countdown, 10.
  const int64_t remain = std::max<int64_t>(0, option_.TotalTime - used_);
  if (remain < 1) limit_ = option_.CountDown;
  else if (remain < option_.StepTime) limit_ = remain + option_.CountDown;
  else limit_ = option_.StepTime;
  // A start at 0 is stored as 1, because 0 means stopped.
  startMs_ = std::max<int64_t>(1, nowMs);
}

void SeatClock::Stop(int64_t nowMs) {
  if (!Running()) return;
  const int64_t seconds = std::max<int64_t>(0, nowMs - startMs_) / 1000;
  if (used_ < option_.TotalTime) used_ = std::min(option_.TotalTime, used_ + seconds);
  used_ += option_.StepAdd;
  startMs_ = 0;
}

bool SeatClock::TimedOut(int64_t nowMs, int64_t graceMs) const {
  return Running() && nowMs - startMs_ >= limit_ * 1000 + graceMs;
}

}  // namespace Gomoku::StandIn
