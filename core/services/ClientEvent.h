#pragma once
// An application event handle. Listeners take the event and an argument
// array; Register, Remove and Trigger all do nothing while no client exists.
#include <any>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ClientEvent {
 public:
  using Args = std::vector<std::any>;
  using Listener = std::function<void(const ClientEvent&, const Args&)>;
  // Names one registration; 0 is never given out.
  using ListenerId = uint64_t;

  // Takes the next number of the process-wide counter (the first event gets 1).
  ClientEvent();
  ClientEvent(const ClientEvent&) = delete;
  ClientEvent& operator=(const ClientEvent&) = delete;

  // Appends the listener; 0 when nothing was registered.
  ListenerId Register(Listener listener);
  void Remove(ListenerId id);
  // Calls the listeners in registration order. A listener that throws is
  // logged as an error and the later ones are skipped for this trigger.
  void Trigger(const Args& args = {}) const;

  const int ID;

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastListener_ = 0;
};
