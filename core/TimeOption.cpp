/*
 * Holds the presets of the online rooms and picks a room for a coin count. The constructor gives
 * all rooms the same clock values, so the presets differ only in ticket, stake and coin limits.
 */
#include "core/TimeOption.h"

#include <limits>

#include "core/services/LocalText.h"

TimeOption::TimeOption(int32_t ticket, int32_t stake, float minLimit, float maxLimit)
    : TotalTime(1200),
      StepTime(90),
      CountDown(30),
      StepAdd(0),
      Ticket(ticket),
      Stake(stake),
      MinLimit(minLimit),
      MaxLimit(maxLimit) {}

const std::map<OnlineGameMode, TimeOption>& TimeOption::presets() {
  constexpr float inf = std::numeric_limits<float>::infinity();
  static const std::map<OnlineGameMode, TimeOption> table{
      {OnlineGameMode::Rank, TimeOption(1000, 0, 1000, inf)},
      {OnlineGameMode::Normal0, TimeOption(100, 2000, 2100, 30000)},
      {OnlineGameMode::Normal5, TimeOption(300, 6000, 10000, 100000)},
      {OnlineGameMode::Normal10, TimeOption(500, 10000, 80000, 300000)},
      {OnlineGameMode::Normal20, TimeOption(800, 15000, 200000, inf)},
      {OnlineGameMode::Friend, TimeOption(0, 0, -inf, inf)},
  };
  return table;
}

std::string TimeOption::GetName(OnlineGameMode mode) {
  switch (mode) {
    case OnlineGameMode::Normal0: return LocalText::Get("NOOB_TIME");
    case OnlineGameMode::Normal5: return LocalText::Get("LOW_TIME");
    case OnlineGameMode::Normal10: return LocalText::Get("NORMAL_TIME");
    case OnlineGameMode::Normal20: return LocalText::Get("HIGH_TIME");
    default: return {};
  }
}

OnlineGameMode TimeOption::GetRecomondRoom(int64_t coin) {
  // The limits are floats, so the count is compared as one. Rounding starts above 16777216, far
  // past the largest finite limit.
  const float coins = static_cast<float>(coin);
  // The ranges overlap, so the order decides: 90000 coins fit both Normal10 and Normal5, and
  // Normal10 is tried first.
  for (OnlineGameMode mode : {OnlineGameMode::Normal20, OnlineGameMode::Normal10, OnlineGameMode::Normal5}) {
    const TimeOption& option = presets().at(mode);
    if (option.MinLimit <= coins && coins <= option.MaxLimit) return mode;
  }
  // Reached with fewer than 10000 coins. The range of Normal0 itself is not tested, so 500 coins
  // give it too.
  return OnlineGameMode::Normal0;
}
