#pragma once
// The bridge's side of the host's answers: one-shot callbacks by number,
// each delivered one frame after it arrives, and named events, run at once.
// A callback whose client object is destroyed before its frame never runs.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/json/JObject.h"

namespace Engine {
class Component;
}

class NativeDelegate {
 public:
  using Handler = std::function<void(const OriPlugin::Data::Json::JObject&)>;
  using EventId = unsigned long;

  // owner: the client object that carries the one-frame waits.
  explicit NativeDelegate(Engine::Component* owner) : owner_(owner) {}

  // -1 for no handler (nothing is stored); else the next id, from 1.
  int WrapCallback(Handler cb);
  void OnCallback(int id, const std::string& content);
  void OnDelayCallback(Handler cb, const std::string& content);

  // Handlers of one name run in registration order; the id takes one away.
  EventId RegisterEvent(const std::string& evt, Handler cb);
  void RemoveEvent(const std::string& evt, EventId id);
  void OnEvent(const std::string& evt, const std::string& content);

  // A JSON object, or null for any other text.
  static OriPlugin::Data::Json::JObject Parse(const std::string& content);

 private:
  Engine::Component* owner_;
  std::map<std::string, std::vector<std::pair<EventId, Handler>>> evtList_;
  std::map<int, Handler> cbList_;
  int cbID_ = 0;
  EventId lastEvent_ = 0;
};
