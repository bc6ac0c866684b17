#pragma once
// Module "User": guest log-in by device id, reconnection by token, the
// counts of coin events the client reports, and the endgame progress.
#include "tests/support/standin/Dispatcher.h"
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

class UserService {
 public:
  static void Register(Dispatcher& dispatcher, World& world);
};

}  // namespace Gomoku::StandIn
