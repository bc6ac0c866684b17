/*
 * Computes a clock from a start stamp, the match time used and the preset's limits. TurnStart
 * stamps the move, TurnEnd charges its seconds to the match time, and the readouts work out the
 * rest from the current time. A timeout is noticed only when CheckTimeOut is called, directly or
 * by TurnEnd, and stays marked until TurnStart or Set clears it.
 */
#include "core/CChessTimer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"

namespace {

// Rounds towards positive infinity on both sides of zero: 1001 gives 2 and -1500 gives -1.
int64_t CeilSeconds(int64_t ms) { return ms >= 0 ? (ms + 999) / 1000 : -(-ms / 1000); }

std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

CChessTimer::CChessTimer(const TimeOption* option, Clock clock) : option_(option), clock_(std::move(clock)) {}

int64_t CChessTimer::Now() const { return clock_ ? clock_() : Engine::Time::UnixMilliseconds(); }

void CChessTimer::TurnStart() {
  // A second start during a running move is ignored, so it cannot reset the time already spent.
  if (!option_ || IsRunning()) return;
  isTimeout_ = false;
  CalcLimit();
  StepStart = Now();
}

void CChessTimer::TurnEnd(bool stepAdd) {
  // A move that has run out stops the clock here, and the return below then leaves it uncharged.
  CheckTimeOut();
  if (!IsRunning()) return;
  const int64_t remaining = TotalTimeRemain();
  if (remaining > 0) {
    const int64_t used = StepTimeUsed();
    // The charge is capped at the match time: with 600 in total and 595 used, a move of 8 seconds
    // brings the count to 600, not 603.
    TotalTimeUsed = used >= remaining ? option_->TotalTime : TotalTimeUsed + used;
  }
  if (stepAdd) TotalTimeUsed += option_->StepAdd;
  StepStart = 0;
}

void CChessTimer::Set(int64_t totalTimeUsed, std::optional<int64_t> stepStart1) {
  // The charge made here is overwritten below; what remains of it is the stopped clock.
  if (IsRunning()) TurnEnd(true);
  isTimeout_ = false;
  TotalTimeUsed = totalTimeUsed;
  if (stepStart1) StepStart = *stepStart1;
  CalcLimit();
}

void CChessTimer::Restore(int64_t totalTimeUsed, int64_t stepUsedMs) {
  Set(totalTimeUsed, stepUsedMs >= 1 ? Now() - stepUsedMs : 0);
}

void CChessTimer::CalcLimit() {
  if (!option_) return;
  const int64_t remaining = TotalTimeRemain();
  // With a step time of 30 and a countdown of 10, 100 seconds left allow 30 for the move, 20 left
  // allow 20 + 10 = 30, and none left allow 10.
  if (remaining < 1) {
    StepLimit = option_->CountDown;
  } else if (remaining < option_->StepTime) {
    StepLimit = remaining + option_->CountDown;
  } else {
    StepLimit = option_->StepTime;
  }
}

bool CChessTimer::CheckTimeOut() {
  if (isTimeout_) return true;
  // Used seconds are rounded up, so a limit of 30 is reached at 29001 ms.
  if (!IsRunning() || StepTimeUsed() < StepLimit) return false;
  Engine::Log::Info("超时");
  StepStart = 0;
  isTimeout_ = true;
  return true;
}

// The readouts are meant for timed matches only; untimed they read 0.

int64_t CChessTimer::TotalTimeRemain() const {
  return option_ ? std::max<int64_t>(0, option_->TotalTime - TotalTimeUsed) : 0;
}

int64_t CChessTimer::StepTimeUsedMs() const { return StepStart == 0 ? 0 : Now() - StepStart; }

int64_t CChessTimer::StepTimeUsed() const { return CeilSeconds(StepTimeUsedMs()); }

bool CChessTimer::IsRunning() const { return option_ && StepStart > 0; }

bool CChessTimer::IsCountDown() const { return StepTimeUsed() >= TotalTimeRemain(); }

int64_t CChessTimer::TimeRemain() const {
  if (!option_) return 0;
  const int64_t remaining = TotalTimeRemain();
  if (IsRunning()) {
    const int64_t used = StepTimeUsed();
    // While match time lasts it is what counts down; after that the rest of the step limit does.
    // With 20 left and a limit of 30, 5 seconds used show 15 and 22 used show 8.
    const int64_t limit = used < remaining ? remaining : StepLimit;
    return std::max<int64_t>(0, limit - used);
  }
  if (remaining >= 1) return remaining;
  return isTimeout_ ? 0 : option_->CountDown;
}

int64_t CChessTimer::StepTimeRemain() const {
  if (!option_ || isTimeout_) return 0;
  const int64_t remaining = TotalTimeRemain();
  const int64_t stepMax = std::min(remaining, option_->StepTime);
  if (!IsRunning()) return remaining < 1 ? option_->CountDown : stepMax;
  const int64_t used = StepTimeUsed();
  return stepMax > used ? stepMax - used : std::max<int64_t>(StepLimit - used, 0);
}

std::string CChessTimer::FormatToMinSecond(int64_t time) {
  // 605 gives "10:05"; from 100 minutes on the first part grows to three digits.
  return TwoDigits(time / 60) + ":" + TwoDigits(time % 60);
}
