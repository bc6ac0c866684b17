#include "client/AnalytcsModule.h"

#include "client/NativeModule.h"
#include "framework/gamecenter/OriGameCenter.h"

void AnalytcsModule::Init(Action cb) {
  native_.RequestTracking([](const OriPlugin::Data::Json::JObject&) {});
  if (cb) cb();
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
  OriPlugin::OriGameCenter::OriGameCenter::SetAccount(id, name);
}
