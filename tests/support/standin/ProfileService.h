#pragma once
// A player's profile and the lists around it: looking a player up by id or
// name, the own nickname and avatar, reports, rankings, and follows.
#include "tests/support/standin/Dispatcher.h"
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

class ProfileService {
 public:
  static void Register(Dispatcher& dispatcher, World& world);

  static constexpr size_t NameLimit = 16;  // UTF-16 units of a nickname
  static constexpr int Avatars = 15;       // avatar numbers 1 to 15
};

}  // namespace Gomoku::StandIn
