#include "client/NativeDelegate.h"

#include "engine/TimedSteps.h"

using OriPlugin::Data::Json::JObject;

JObject NativeDelegate::Parse(const std::string& content) {
  return JObject::OptParse(content, JObject(nullptr));
}

int NativeDelegate::WrapCallback(Handler cb) {
  if (!cb) return -1;
  cbList_[++cbID_] = std::move(cb);
  return cbID_;
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
  const auto found = cbList_.find(id);
  if (found == cbList_.end()) return;
  Handler cb = std::move(found->second);
  cbList_.erase(found);
  OnDelayCallback(std::move(cb), content);
}

void NativeDelegate::OnDelayCallback(Handler cb, const std::string& content) {
  Engine::Steps::WaitFrames(owner_, 1, [cb = std::move(cb), content] { cb(Parse(content)); });
}

NativeDelegate::EventId NativeDelegate::RegisterEvent(const std::string& evt, Handler cb) {
  if (!cb) return 0;
  evtList_[evt].emplace_back(++lastEvent_, std::move(cb));
  return lastEvent_;
}

void NativeDelegate::RemoveEvent(const std::string& evt, EventId id) {
  const auto found = evtList_.find(evt);
  if (found == evtList_.end()) return;
  std::erase_if(found->second, [id](const auto& entry) { return entry.first == id; });
}

void NativeDelegate::OnEvent(const std::string& evt, const std::string& content) {
  const auto found = evtList_.find(evt);
  if (found == evtList_.end()) return;
  const JObject parsed = Parse(content);
  const auto handlers = found->second;  // a handler may remove itself
  for (const auto& [id, handler] : handlers) handler(parsed);
}
