#pragma once
// Module "Desk": rooms and desks, seats and ready marks, resuming a running
// desk, the preset chat, and spectating with the spectators' chat.
#include "tests/support/standin/Dispatcher.h"
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

class DeskService {
 public:
  static void Register(Dispatcher& dispatcher, World& world);

  static constexpr int ChatPresets = 14;       // preset ids 0 to 13
  static constexpr size_t WatchChatLimit = 100; // UTF-16 units of a spectator's message
};

}  // namespace Gomoku::StandIn
