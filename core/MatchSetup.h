#pragma once
// What the position and the computer opponent read of the current match
// set-up: the mode, the local player's side and, online, the desk's room.
#include <optional>

#include "core/GameMode.h"
#include "core/OnlineGameMode.h"

struct MatchSetup {
  GameMode Mode = GameMode::LocalAi;
  int MySide = 0;
  std::optional<OnlineGameMode> DeskMode;  // none without an online desk

  // The colour the computer plays against the local player.
  int ChessColor() const { return MySide != 0 ? 1 : -1; }
  bool IsRankDesk() const { return DeskMode == OnlineGameMode::Rank; }
};
