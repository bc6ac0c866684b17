/*
 * Lets tests drive a PlayerModule without a server: the network fake records each call, and the
 * test finds it with CallsOf and answers it through Succeed or Fail. Start is separate from SetUp
 * so that a test can first store values for the module to read.
 */
#pragma once
// A player module over the recording network fake, in a fresh settings
// store, with the game's own key assets. Calls are answered by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/PlayerModule.h"
#include "engine/DataFolders.h"
#include "engine/SettingsStore.h"
#include "framework/json/JObject.h"
#include "framework/rpc/RPCReq.h"
#include "framework/rpc/RPCResp.h"
#include "framework/security/EncryptedPrefs.h"
#include "tests/support/FakeClientServices.h"

namespace Gomoku::Test {

class PlayerFixture : public ::testing::Test {
 protected:
  using JObject = OriPlugin::Data::Json::JObject;
  using Prefs = OriPlugin::Security::EncryptedPrefs;

  void SetUp() override {
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  }
  void TearDown() override { Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>()); }

  PlayerModule& Start() {
    player = std::make_unique<PlayerModule>(client.network);
    player->Init({});
    return *player;
  }

  // The calls of one action so far.
  std::vector<FakeNetworkModule::Call*> CallsOf(const std::string& action) {
    std::vector<FakeNetworkModule::Call*> found;
    for (auto& call : client.network.calls)
      if (call.action == action) found.push_back(&call);
    return found;
  }
  static void Succeed(FakeNetworkModule::Call& call, const std::string& resultJson) {
    auto req = OriPlugin::RPC::RPCReq::Create(1, call.action, call.param);
    if (call.onDone)
      call.onDone(OriPlugin::RPC::RPCResp(req, std::nullopt, OriPlugin::Data::Json::JToken::Parse(resultJson)));
  }
  // The reply carries an error and no result. A call made without a callback is skipped.
  static void Fail(FakeNetworkModule::Call& call, const std::string& error) {
    auto req = OriPlugin::RPC::RPCReq::Create(1, call.action, call.param);
    if (call.onDone) call.onDone(OriPlugin::RPC::RPCResp(req, error));
  }

  FakeClient client;
  // Declared after client, so the module is destroyed before the network it was built with.
  std::unique_ptr<PlayerModule> player;
};

}  // namespace Gomoku::Test
