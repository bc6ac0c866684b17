/*
 * Connects the game-centre service and the host's event reporting to the client. The service pulls
 * its description through OriGameConfig, which looks up the running client on each call and
 * answers with empty values when there is none. Events bypass that service and go straight to the
 * native module.
 */
#include "client/AnalytcsModule.h"

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "framework/gamecenter/OriGameCenter.h"

using OriPlugin::OriGameCenter::OriGameCenter;

namespace {

// No patch is ever installed over this build.
constexpr int kPatchVersionCode = 0;

}  // namespace

std::string AnalytcsModule::OriGameConfig::AppID() const {
  return Client::Ins() ? Client::Ins()->Config->OriGameAppID : std::string();
}
std::string AnalytcsModule::OriGameConfig::UDID() const {
  return Client::Ins() ? Client::Ins()->Native->GetDeviceID() : std::string();
}
std::string AnalytcsModule::OriGameConfig::PkgType() const {
  return Client::Ins() ? Client::Ins()->Native->GetPkgType() : std::string();
}
// Version code 12 gives "12.0"; with no running client the result is "0.0".
std::string AnalytcsModule::OriGameConfig::PkgVersion() const {
  const int versionCode = Client::Ins() ? Client::Ins()->Config->VersionCode : 0;
  return std::to_string(versionCode) + "." + std::to_string(kPatchVersionCode);
}
OriPlugin::Data::Json::JObject AnalytcsModule::OriGameConfig::DeviceInfo() const {
  return Client::Ins() ? Client::Ins()->Native->GetDeviceInfo() : OriPlugin::Data::Json::JObject();
}

// The consent answer is ignored and not waited for. The service is started before an account is
// set, and the device ID serves as the account ID here.
void AnalytcsModule::Init(Action cb) {
  native_.RequestTracking([](const OriPlugin::Data::Json::JObject&) {});
  OriGameCenter::Init(std::make_shared<OriGameConfig>());
  SetAccount(native_.GetDeviceID(), "none");
  if (cb) cb();
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) { OriGameCenter::SetAccount(id, name); }

void AnalytcsModule::SetValid() { OriGameCenter::SetValid(); }

void AnalytcsModule::Event(const std::string& id, const std::string& /*label*/, const StatParams& param) {
  Engine::NativeMap map;
  for (const auto& [key, value] : param) map.emplace(key, value.value);
  native_.ReportEvent(id, map);
}
