#pragma once
// Analytics. It asks the host for tracking consent at start; the game-centre
// service and the statistic events join with the analytics work.
#include "client/BaseModule.h"
#include <string>

#include "core/services/IAnalytcsModule.h"

class NativeModule;

class AnalytcsModule : public BaseModule, public IAnalytcsModule {
 public:
  explicit AnalytcsModule(NativeModule& native) : native_(native) {}

  void Init(Action cb) override;
  void Ready() override {}
  void Destroy() override {}
  void SetAccount(const std::string& id, const std::string& name);
  void ReportEvent(const std::string& /*id*/, const std::map<std::string, std::string>& /*param*/) override {}

 private:
  NativeModule& native_;
};
