#pragma once
// The listeners of every application event, by event id. It belongs to the
// running client (its event module), so a restart starts with no listener
// while the static event handles keep their ids.
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/services/ClientEvent.h"

class ClientEventMap {
 public:
  // Appends the listener after the event's earlier ones; 0 for none.
  ClientEvent::ListenerId Register(const ClientEvent& evt, ClientEvent::Listener listener);
  void Remove(const ClientEvent& evt, ClientEvent::ListenerId id);
  void RemoveAll(const ClientEvent& evt);
  void RemoveAll();
  // Calls the listeners in registration order. A listener that throws is
  // logged as an error and the later ones are skipped for this trigger.
  void Trigger(const ClientEvent& evt, const ClientEvent::Args& args) const;

 private:
  using Entry = std::vector<std::pair<ClientEvent::ListenerId, ClientEvent::Listener>>;
  std::unordered_map<int, Entry> evtMap_;
  ClientEvent::ListenerId lastListener_ = 0;
};
