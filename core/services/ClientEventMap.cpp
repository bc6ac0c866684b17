/*
 * Keeps an ordered listener list per event id and runs it on a trigger. Listener ids come from one
 * counter shared by all events, so an id is not reused after a removal.
 */
#include "core/services/ClientEventMap.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace {

void LogFailure(int id, const char* what) {
  Engine::Log::Error("ClientEvent " + std::to_string(id) + " listener failed: " + what);
}

}  // namespace

ClientEvent::ListenerId ClientEventMap::Register(const ClientEvent& evt, ClientEvent::Listener listener) {
  // An empty function is refused here, since calling it in Trigger would throw and cut off the
  // later listeners.
  if (!listener) return 0;
  evtMap_[evt.ID].emplace_back(++lastListener_, std::move(listener));
  return lastListener_;
}

void ClientEventMap::Remove(const ClientEvent& evt, ClientEvent::ListenerId id) {
  const auto found = evtMap_.find(evt.ID);
  if (found == evtMap_.end()) return;
  std::erase_if(found->second, [id](const auto& entry) { return entry.first == id; });
}

void ClientEventMap::RemoveAll(const ClientEvent& evt) { evtMap_.erase(evt.ID); }

void ClientEventMap::RemoveAll() { evtMap_.clear(); }

void ClientEventMap::Trigger(const ClientEvent& evt, const ClientEvent::Args& args) const {
  const auto found = evtMap_.find(evt.ID);
  if (found == evtMap_.end()) return;
  // A snapshot, so that a listener may remove itself or others meanwhile.
  const Entry snapshot = found->second;
  // Walking the copy means a listener removed during this trigger still runs in it, and one added
  // during it first runs at the next trigger.
  for (const auto& [id, listener] : snapshot) {
    try {
      listener(evt, args);
    } catch (const std::exception& e) {
      LogFailure(evt.ID, e.what());
      return;
    } catch (...) {
      LogFailure(evt.ID, "unknown error");
      return;
    }
  }
}
