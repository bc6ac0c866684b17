/*
 * Numbers the event handles and forwards their operations to the listener map of whichever client
 * is running at that moment.
 */
#include "core/services/ClientEvent.h"

#include <atomic>

#include "core/services/ClientEventMap.h"
#include "core/services/IClient.h"

namespace {

// Atomic, so handles constructed on different threads still get distinct ids.
int NextEventId() {
  static std::atomic<int> counter{0};
  return ++counter;
}

// Looked up on every call and not cached, because the map is gone once its client is destroyed.
ClientEventMap* RunningMap() {
  IClient* client = IClient::Ins();
  return client ? &client->Events() : nullptr;
}

}  // namespace

ClientEvent::ClientEvent() : ID(NextEventId()) {}

ClientEvent::ListenerId ClientEvent::Register(Listener listener) {
  ClientEventMap* map = RunningMap();
  return map ? map->Register(*this, std::move(listener)) : 0;
}

void ClientEvent::Remove(ListenerId id) {
  if (ClientEventMap* map = RunningMap()) map->Remove(*this, id);
}

void ClientEvent::RemoveAll() {
  if (ClientEventMap* map = RunningMap()) map->RemoveAll(*this);
}

void ClientEvent::Trigger(const Args& args) const {
  if (ClientEventMap* map = RunningMap()) map->Trigger(*this, args);
}
