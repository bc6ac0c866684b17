#pragma once
// Analytics: asks the host for tracking consent, starts the game-centre
// service with the client's own description, names the account it reports
// under, and forwards statistic events to the host.
#include <memory>
#include <string>

#include "client/BaseModule.h"
#include "core/services/IAnalytcsModule.h"
#include "framework/gamecenter/OriGameConfig.h"

class ClientConfig;
class NativeModule;

class AnalytcsModule : public BaseModule, public IAnalytcsModule {
 public:
  // Reads the running client at every call: the service keeps it past a restart.
  class OriGameConfig : public OriPlugin::OriGameCenter::OriGameConfig {
   public:
    std::string AppID() const override;
    std::string UDID() const override;
    std::string PkgType() const override;
    std::string PkgVersion() const override;
    OriPlugin::Data::Json::JObject DeviceInfo() const override;
  };

  AnalytcsModule(const ClientConfig& config, NativeModule& native) : config_(config), native_(native) {}

  void Init(Action cb) override;
  void Ready() override {}
  void Destroy() override {}
  void OnStart() {}
  void OnEnd() {}

  void SetAccount(const std::string& id, const std::string& name);
  void SetValid();
  // The label is not reported.
  void Event(const std::string& id, const std::string& label, const StatParams& param);
  void ReportEvent(const std::string& id, const StatParams& param) override { Event(id, {}, param); }

 private:
  const ClientConfig& config_;
  NativeModule& native_;
};
