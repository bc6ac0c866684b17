#pragma once
// Module "Game": the seated player's stones, undo and draw questions and
// their answers, and giving up. A connection not seated at a desk is refused.
#include "tests/support/standin/Dispatcher.h"
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

class GameService {
 public:
  static void Register(Dispatcher& dispatcher, World& world);
};

}  // namespace Gomoku::StandIn
