#pragma once
// An application event handle. Its listeners live with the running client
// (ClientEventMap), so they go with it at a restart while the handle keeps
// its id. Listeners take the event and an argument array; every operation
// does nothing while no client exists.
#include <any>
#include <cstdint>
#include <functional>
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
  void RemoveAll();
  // Calls the listeners at once, in registration order (see ClientEventMap).
  void Trigger(const Args& args = {}) const;

  const int ID;
};
