#pragma once
// Module "Friend" beyond invitations: the friend list, recommendations,
// requests with their answers, red points, and one-to-one chat.
#include "tests/support/standin/Dispatcher.h"
#include "tests/support/standin/World.h"

namespace Gomoku::StandIn {

class SocialService {
 public:
  static void Register(Dispatcher& dispatcher, World& world);

  static constexpr size_t ChatLimit = 100;  // UTF-16 units of a message
  static constexpr size_t Recommended = 10;
};

}  // namespace Gomoku::StandIn
