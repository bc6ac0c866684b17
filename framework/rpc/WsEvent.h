#pragma once
// An event of the link: listeners are added and removed at any time on the
// main thread, also from inside a listener; raising one with no listener
// does nothing.
#include <functional>
#include <map>

namespace OriPlugin::RPC {

template <class... Args>
class WsEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // The handle for Remove.
  int Add(Listener listener) {
    listeners_[++lastId_] = std::move(listener);
    return lastId_;
  }

  void Remove(int handle) { listeners_.erase(handle); }

  void Raise(const Args&... args) const {
    auto listeners = listeners_;  // a listener may change the list
    for (const auto& entry : listeners) entry.second(args...);
  }

 private:
  std::map<int, Listener> listeners_;
  int lastId_ = 0;
};

}  // namespace OriPlugin::RPC
