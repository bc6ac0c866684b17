#include "core/services/ClientEvent.h"

#include <atomic>
#include <exception>
#include <string>

#include "core/services/IClient.h"
#include "engine/Log.h"

namespace {

int NextEventId() {
  static std::atomic<int> counter{0};
  return ++counter;
}

void LogFailure(int id, const char* what) {
  Engine::Log::Error("ClientEvent " + std::to_string(id) + " listener failed: " + what);
}

}  // namespace

ClientEvent::ClientEvent() : ID(NextEventId()) {}

ClientEvent::ListenerId ClientEvent::Register(Listener listener) {
  if (!IClient::Ins() || !listener) return 0;
  listeners_.emplace_back(++lastListener_, std::move(listener));
  return lastListener_;
}

void ClientEvent::Remove(ListenerId id) {
  if (!IClient::Ins()) return;
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void ClientEvent::Trigger(const Args& args) const {
  if (!IClient::Ins()) return;
  // A snapshot, so that a listener may remove itself or others meanwhile.
  const auto snapshot = listeners_;
  for (const auto& [id, listener] : snapshot) {
    try {
      listener(*this, args);
    } catch (const std::exception& e) {
      LogFailure(ID, e.what());
      return;
    } catch (...) {
      LogFailure(ID, "unknown error");
      return;
    }
  }
}
