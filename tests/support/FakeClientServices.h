#pragma once
// Recording fakes of the client modules the game core uses. A FakeClient
// publishes itself as the running client for its life.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/IAnalytcsModule.h"
#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "core/services/INetworkModule.h"
#include "core/services/IPlayerModule.h"

namespace Gomoku::Test {

class FakeClientConfig : public IClientConfig {
 public:
  bool TVMode() const override { return tvMode; }
  bool tvMode = false;
};

class FakeNetworkModule : public INetworkModule {
 public:
  bool IsLogin() const override { return isLogin; }
  bool isLogin = false;
};

class FakePlayerModule : public IPlayerModule {
 public:
  std::shared_ptr<PlayerInfo> Me() const override { return me; }
  std::shared_ptr<PlayerInfo> me;
};

class FakeAnalytcsModule : public IAnalytcsModule {
 public:
  using Event = std::pair<std::string, std::map<std::string, std::string>>;
  void ReportEvent(const std::string& id, const std::map<std::string, std::string>& param) override {
    events.emplace_back(id, param);
  }
  std::vector<Event> events;
};

class FakeClient : public IClient {
 public:
  IClientConfig& Config() override { return config; }
  INetworkModule& Network() override { return network; }
  IPlayerModule& Player() override { return player; }
  IAnalytcsModule& Analytics() override { return analytics; }

  FakeClientConfig config;
  FakeNetworkModule network;
  FakePlayerModule player;
  FakeAnalytcsModule analytics;
};

}  // namespace Gomoku::Test
