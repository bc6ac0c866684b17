/*
 * Numbers each push, then sends it at once or, between Hold and Release, queues it in order. A
 * player who is unknown or not connected is skipped and uses up no number.
 */
#include "tests/support/standin/Outbox.h"

namespace Gomoku::StandIn {

void Outbox::Push(int playerId, const std::string& action, const Json& param) {
  const Account* player = accounts_.Find(playerId);
  if (!player || player->Conn == 0) return;
  std::string text = PushText(++nextId_, action, param);
  if (held_) waiting_.emplace_back(player->Conn, std::move(text));
  else send_(player->Conn, std::move(text));
}

void Outbox::Release() {
  held_ = false;
  for (auto& [conn, text] : waiting_) send_(conn, std::move(text));
  waiting_.clear();
}

}  // namespace Gomoku::StandIn
