#pragma once
// The client object as the game core meets it, until the client modules
// land: the TV flag from the command line, no game-server link (every call
// is answered with an error), no logged-in player, analytics to the log.
#include <map>
#include <string>

#include "core/services/IAnalytcsModule.h"
#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "core/services/INetworkModule.h"
#include "core/services/IPlayerModule.h"

class AppClient : public IClient {
 public:
  explicit AppClient(bool tvMode) : config_(tvMode) {}

  IClientConfig& Config() override { return config_; }
  INetworkModule& Network() override { return network_; }
  IPlayerModule& Player() override { return player_; }
  IAnalytcsModule& Analytics() override { return analytics_; }

 private:
  class AppConfig : public IClientConfig {
   public:
    explicit AppConfig(bool tvMode) : tvMode_(tvMode) {}
    bool TVMode() const override { return tvMode_; }

   private:
    bool tvMode_;
  };
  class AppNetwork : public INetworkModule {
   public:
    bool IsLogin() const override { return false; }
    void Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool block,
             OnDone onDone) override;
  };
  class AppPlayer : public IPlayerModule {
   public:
    std::shared_ptr<PlayerInfo> Me() const override { return nullptr; }
    OriPlugin::Data::Json::JObject UnlockedEndGame() override { return unlocked_; }
    void SaveUnlockedEndGame(bool) override {}

   private:
    OriPlugin::Data::Json::JObject unlocked_;
  };
  class AppAnalytics : public IAnalytcsModule {
   public:
    void ReportEvent(const std::string& id, const std::map<std::string, std::string>& param) override;
  };

  AppConfig config_;
  AppNetwork network_;
  AppPlayer player_;
  AppAnalytics analytics_;
};
