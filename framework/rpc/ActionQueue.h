#pragma once
// The hand-off from the socket's threads to the main thread: any thread
// enqueues, the main thread drains one action at a time, so that an action
// enqueued during the drain still runs in that drain.
#include <deque>
#include <functional>
#include <mutex>

namespace OriPlugin::RPC {

class ActionQueue {
 public:
  void Enqueue(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
  }

  void Drain() {
    while (auto action = Next()) action();
  }

 private:
  std::function<void()> Next() {
    std::lock_guard lock(mutex_);
    if (actions_.empty()) return {};
    auto action = std::move(actions_.front());
    actions_.pop_front();
    return action;
  }

  std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

}  // namespace OriPlugin::RPC
