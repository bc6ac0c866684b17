#pragma once
// Module "Friend": battle invitations between players and their refusal.
#include "tests/support/standin/Dispatcher.h"
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

class FriendService {
 public:
  static void Register(Dispatcher& dispatcher, World& world);
};

}  // namespace Gomoku::StandIn
