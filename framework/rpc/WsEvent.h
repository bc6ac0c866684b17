#pragma once
// An event of the link: listeners are added and removed at any time on the
// main thread, also from inside a listener; raising one with no listener
// does nothing. A listener that fails is logged and the others still run, so
// no listener can stop the link's own work (the frame pass, reconnection).
#include <functional>
#include <map>
#include <string>

#include "framework/rpc/Guarded.h"

namespace OriPlugin::RPC {

template <class... Args>
class WsEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // name: how the log line names the event.
  explicit WsEvent(std::string name) : failedLine_("[WS] " + name + " 监听发生异常") {}

  // The handle for Remove.
  int Add(Listener listener) {
    listeners_[++lastId_] = std::move(listener);
    return lastId_;
  }

  void Remove(int handle) { listeners_.erase(handle); }

  void Raise(const Args&... args) const {
    auto listeners = listeners_;  // a listener may change the list
    for (const auto& entry : listeners) Guarded(failedLine_, [&] { entry.second(args...); });
  }

 private:
  std::map<int, Listener> listeners_;
  int lastId_ = 0;
  std::string failedLine_;
};

}  // namespace OriPlugin::RPC
