#include "client/AnalytcsModule.h"

#include "client/NativeModule.h"

void AnalytcsModule::Init(Action cb) {
  native_.RequestTracking([](const OriPlugin::Data::Json::JObject&) {});
  if (cb) cb();
}
