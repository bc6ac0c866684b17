/*
 * Stands in for the client behind the game core, with no network, storage or player account. One
 * FakeClient owns a fake of each module and hands it out by reference, so the code under test and
 * the test work on the same objects. A test sets the public fields first, lets the code run, then
 * reads what the modules recorded in order of arrival. Nothing is answered by itself: a network
 * call stays open until the test invokes its onDone.
 */
#pragma once
// Recording fakes of the client modules the game core uses. A FakeClient
// publishes itself as the running client for its life.
#include <map>
#include <memory>
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/services/ClientEventMap.h"
#include "core/services/IAnalytcsModule.h"
#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "core/services/INetworkModule.h"
#include "core/services/IPlayerModule.h"
#include "framework/json/JToken.h"

namespace Gomoku::Test {

class FakeClientConfig : public IClientConfig {
 public:
  bool TVMode() const override { return tvMode; }
  bool PaySupported() const override { return supportPay; }
  bool tvMode = false;
  bool supportPay = false;
};

class FakeNetworkModule : public INetworkModule {
 public:
  struct Call {
    std::string action;
    OriPlugin::Data::Json::JObject param;
    bool block;
    OnDone onDone;  // a test answers the call through it
  };
  bool IsLogin() const override { return isLogin; }
  void Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool block,
           OnDone onDone) override {
    // Thrown before the call is recorded, so a failed send leaves no entry in calls.
    if (failReq) throw std::runtime_error("the link broke while sending " + action);
    // Returns without invoking onDone, so the caller sees a request still under way. Adding an
    // entry can move the earlier ones: a reference into calls doesn't outlast the next Req.
    calls.push_back({action, param, block, std::move(onDone)});
  }

  bool isLogin = false;
  bool failReq = false;  // Req throws
  std::vector<Call> calls;
};

class FakePlayerModule : public IPlayerModule {
 public:
  struct Save {
    bool upload;
    std::string map;  // the progress map's JSON text when it was saved
  };
  std::shared_ptr<PlayerInfo> Me() const override { return me; }
  OriPlugin::Data::Json::JObject UnlockedEndGame() override { return unlockedEndGame; }
  // Kept as text, so later changes to the map can't alter what an earlier save recorded.
  void SaveUnlockedEndGame(bool upload) override { saves.push_back({upload, unlockedEndGame.ToString()}); }

  // Null until a test sets it, and Me() then returns null.
  std::shared_ptr<PlayerInfo> me;
  OriPlugin::Data::Json::JObject unlockedEndGame;
  std::vector<Save> saves;
};

class FakeAnalytcsModule : public IAnalytcsModule {
 public:
  using Event = std::pair<std::string, StatParams>;
  void ReportEvent(const std::string& id, const StatParams& param) override {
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
  ClientEventMap& Events() override { return events; }

  // The modules are members, so references taken through the IClient methods are good only as long
  // as this client lives.
  FakeClientConfig config;
  FakeNetworkModule network;
  FakePlayerModule player;
  FakeAnalytcsModule analytics;
  ClientEventMap events;
};

}  // namespace Gomoku::Test
