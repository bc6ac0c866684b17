#pragma once
// The server's own calls to players, sent as pushes on their open
// connection. While a request is served the pushes wait, so that the
// caller reads the reply before what the reply set off.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/standin/Accounts.h"

namespace Gomoku::StandIn {

class Outbox {
 public:
  using Send = std::function<void(int conn, std::string text)>;

  Outbox(Accounts& accounts, Send send) : accounts_(accounts), send_(std::move(send)) {}

  void Push(int playerId, const std::string& action, const Json& param);
  void Hold() { held_ = true; }
  void Release();

 private:
  Accounts& accounts_;
  Send send_;
  int nextId_ = 0;
  bool held_ = false;
  std::vector<std::pair<int, std::string>> waiting_;
};

}  // namespace Gomoku::StandIn
