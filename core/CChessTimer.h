#pragma once
// A player's clock for timed matches. It never ticks: it keeps when the move
// in progress began and derives every readout from the device clock when read.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/TimeOption.h"

class CChessTimer {
 public:
  // The device clock in Unix milliseconds.
  using Clock = std::function<int64_t()>;

  // option: the clock preset of the current match, none when untimed; it must
  // outlive the timer (the presets live for the whole run). An empty clock
  // reads the engine's device clock.
  explicit CChessTimer(const TimeOption* option = nullptr, Clock clock = {});

  int64_t TotalTimeUsed = 0;  // seconds of match time used
  int64_t StepStart = 0;      // device ms when the move began; 0 = stopped
  int64_t StepLimit = 0;      // seconds allowed for the move in progress

  const TimeOption* Option() const { return option_; }

  void TurnStart();
  void TurnEnd(bool stepAdd);
  void Set(int64_t totalTimeUsed, std::optional<int64_t> stepStart1 = std::nullopt);
  // stepUsedMs: milliseconds already spent on the move in progress.
  void Restore(int64_t totalTimeUsed, int64_t stepUsedMs);
  void CalcLimit();
  bool CheckTimeOut();

  int64_t TotalTimeRemain() const;
  int64_t StepTimeUsedMs() const;
  int64_t StepTimeUsed() const;  // rounded up: any started second counts
  bool IsRunning() const;
  bool IsCountDown() const;
  int64_t TimeRemain() const;
  int64_t StepTimeRemain() const;
  std::string TimeRemainStr() const { return FormatToMinSecond(TimeRemain()); }
  std::string StepTimeRemainStr() const { return FormatToMinSecond(StepTimeRemain()); }

  static std::string FormatToMinSecond(int64_t time);

 private:
  int64_t Now() const;

  const TimeOption* option_;
  Clock clock_;
  bool isTimeout_ = false;
};
