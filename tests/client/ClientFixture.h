#pragma once
// A client started against the scriptable host in a fresh data folder and
// settings store; the built-in resources are the game's own. Frames are
// driven by hand.
#include <gtest/gtest.h>

#include <memory>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/native/NativeHost.h"
#include "engine/native/SystemInfo.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "tests/support/FakeNativeHost.h"
#include "tests/support/TempDir.h"

namespace Gomoku::Test {

inline int IdOf(const char* name) { return NativeModule::funcIdMap.at(name); }

class ClientTest : public ::testing::Test {
 protected:
  // The game server at a closed loopback port: the link fails at once
  // instead of looking a name up.
  static constexpr const char* kInitAnswer = R"({"Config":{"GameServerURL":"ws://127.0.0.1:9/"}})";

  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::NativeHosts::Reset();
    Engine::SystemInfo::Reset();
    NativeModule::Reset();
    OriPlugin::OriGameCenter::OriGameCenter::Reset();
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::DataFolders::SetWritableData(data_.Path());
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    host = FakeNativeHost::Install();
    host->Script(NativeModule::funcIdMap.at("init"), FakeNativeHost::Reply(FakeNativeHost::When::Now, kInitAnswer));
  }
  void TearDown() override {
    Engine::Runtime::Reset();
    Engine::NativeHosts::Reset();
    NativeModule::Reset();
    LoginModule::LoginData = nullptr;
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Engine::Runtime::Tick(1.0f / 60);
  }

  // A started client; the host answers "init" at once unless scripted.
  Client* Start(BaseModule::Action cb = {}) {
    Client* client = Client::Create();
    client->Init(std::move(cb));
    return client;
  }

  std::shared_ptr<FakeNativeHost> host;

 private:
  TempDir data_;
};

}  // namespace Gomoku::Test
