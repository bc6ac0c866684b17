#pragma once
// The open match screen, as the match controller uses it. Ins is none while
// no match screen is open; every caller checks.
#include <functional>
#include <memory>

#include "core/screens/Published.h"

class DeskInfo;
class PlayerInfoItem;

class GameBoard : public Published<GameBoard> {
 public:
  // The screen's game-event hooks.
  struct EventState {
    std::function<void()> firstStep;  // after the first stone of a match
  };

  // The online desk shown; none for local matches.
  virtual std::shared_ptr<DeskInfo> deskInfo() const = 0;
  virtual PlayerInfoItem* playerInfoItemTop() = 0;
  // Re-enters a running online match from a desk: seats and depths from it,
  // the match restarted with its moves, both clocks restored.
  virtual void RefreshOnline(const std::shared_ptr<DeskInfo>& desk) = 0;

  EventState eventState;
};
