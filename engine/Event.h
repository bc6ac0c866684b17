#pragma once
// A list of listeners that a notice is raised to, in subscription order.
// Listeners may subscribe or unsubscribe while it is raised; the change
// counts from the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  uint64_t Subscribe(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void Unsubscribe(uint64_t id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Raise(Args... args) const {
    auto snapshot = listeners_;
    for (const auto& entry : snapshot) entry.second(args...);
  }
  size_t Count() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  std::vector<std::pair<uint64_t, Listener>> listeners_;
  uint64_t lastId_ = 0;
};

}  // namespace Engine
