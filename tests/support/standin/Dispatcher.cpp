/*
 * Looks a handler up by the exact action name and runs it, after refusing unknown actions and
 * calls that lack a required log-in.
 */
#include "tests/support/standin/Dispatcher.h"

namespace Gomoku::StandIn {

Reply Dispatcher::Serve(const std::string& action, Call& call) const {
  auto it = handlers_.find(action);
  if (it == handlers_.end()) return Reply::Fail("不支持的请求: " + action);
  // Handlers registered with Add rely on this check when they dereference Me.
  if (it->second.needsLogin && !call.Me) return Reply::Fail("请先登录");
  return it->second.handler(call);
}

}  // namespace Gomoku::StandIn
