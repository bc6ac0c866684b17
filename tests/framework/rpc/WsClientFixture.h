#pragma once
// A WsClient on a hand-driven clock against a fake game server on loopback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/json/JObject.h"
#include "framework/rpc/WsClient.h"
#include "tests/support/FakeGameServer.h"

namespace OriPlugin::RPC::Test {

using Gomoku::Test::FakeGameServer;

class WsClientFixture : public ::testing::Test {
 protected:
  explicit WsClientFixture(FakeGameServer::Options options = {}) : server(options) {
    client.URL = server.Url();
    client.WriteLog = true;
  }
  // The client's sockets stop before the server does.
  ~WsClientFixture() override { Engine::Runtime::Reset(); }

  // Runs frame passes until done() holds (a few seconds at most).
  bool Pump(const std::function<bool()>& done) {
    return Gomoku::Test::PumpUntil([this] { client.Update(); }, done);
  }

  // Until both ends have seen the handshake.
  void ConnectAndWait() {
    int before = server.Connections();
    client.Connect();
    ASSERT_TRUE(Pump([&] { return client.IsConnected() && server.Connections() > before; }));
  }

  // Waits until the server has received count frames of that kind.
  std::vector<std::string> WaitFrames(std::string_view kind, size_t count) {
    std::vector<std::string> frames;
    Pump([&] {
      frames = server.FramesOfKind(kind);
      return frames.size() >= count;
    });
    return frames;
  }

  static Data::Json::JObject Obj(std::string_view json) { return Data::Json::JObject::Parse(json); }

  Engine::LogCapture log;
  int64_t now = 10000;
  FakeGameServer server;
  WsClient& client = MakeClient();

 private:
  WsClient& MakeClient() {
    Engine::Runtime::Reset();
    return *Engine::GameObject::Create("Client")->AddComponent<WsClient>([this] { return now; });
  }
};

// Every reply a test's calls receive, in order.
struct Replies {
  std::vector<RPCResp> list;
  OnRPCResp Cb() {
    return [this](const RPCResp& resp) { list.push_back(resp); };
  }
};

}  // namespace OriPlugin::RPC::Test
