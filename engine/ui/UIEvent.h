#pragma once
// A widget's event: listeners called in the order they were added. A
// listener added or removed while the event runs takes effect next time.
// The widget-facing names over the engine's notice list.
#include <cstdint>
#include <utility>

#include "engine/Event.h"

namespace Engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = typename Event<Args...>::Listener;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) { return static_cast<int>(event_.Subscribe(std::move(listener))); }
  void RemoveListener(int id) { event_.Unsubscribe(static_cast<uint64_t>(id)); }
  void RemoveAllListeners() { event_.Clear(); }
  int ListenerCount() const { return static_cast<int>(event_.Count()); }

  void Invoke(Args... args) const { event_.Raise(args...); }

 private:
  Event<Args...> event_;
};

}  // namespace Engine
