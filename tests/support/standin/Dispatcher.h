#pragma once
// The server's handlers by action ("Module.Method"). Every call but the
// log-in ones needs a logged-in player on its connection.
#include <functional>
#include <map>
#include <string>

#include "tests/support/standin/Account.h"
#include "tests/support/standin/Reply.h"

namespace Gomoku::StandIn {

struct Call {
  int Conn = 0;
  Account* Me = nullptr;  // none before the log-in
  const Json& Param;
};

class Dispatcher {
 public:
  using Handler = std::function<Reply(Call&)>;

  void Add(const std::string& action, Handler handler) { handlers_[action] = {std::move(handler), true}; }
  // A call served before any log-in.
  void AddOpen(const std::string& action, Handler handler) { handlers_[action] = {std::move(handler), false}; }
  Reply Serve(const std::string& action, Call& call) const;

 private:
  struct Entry {
    Handler handler;
    bool needsLogin;
  };
  std::map<std::string, Entry> handlers_;
};

}  // namespace Gomoku::StandIn
