#pragma once
// Module "Record" and a player's history: the record wall's lists, the own
// games and collections, one game's moves to replay, collecting and sharing.
#include "tests/support/standin/Dispatcher.h"
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

class RecordService {
 public:
  static void Register(Dispatcher& dispatcher, World& world);
};

}  // namespace Gomoku::StandIn
