#pragma once
// The preset of one online room kind: clock values, entry ticket, stake and
// the coin range a player must hold to join.
#include <cstdint>
#include <map>
#include <string>

#include "core/OnlineGameMode.h"

class TimeOption {
 public:
  TimeOption(int32_t ticket, int32_t stake, float minLimit, float maxLimit);

  int64_t TotalTime;  // seconds of match time per player
  int64_t StepTime;   // longest move while enough match time remains
  int64_t CountDown;  // time per move once the match time is spent
  int64_t StepAdd;    // added to the time used at the end of each move
  int32_t Ticket;
  int32_t Stake;
  float MinLimit;  // least coin count allowed to join
  float MaxLimit;  // greatest coin count allowed to join

  // One preset per room kind, built once and never changed.
  static const std::map<OnlineGameMode, TimeOption>& presets();

  // The localized room name; empty for Rank and Friend.
  static std::string GetName(OnlineGameMode mode);
  // The richest of Normal20, Normal10, Normal5 whose range holds the coins, else Normal0.
  static OnlineGameMode GetRecomondRoom(int64_t coin);
};
