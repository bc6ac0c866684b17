#pragma once
// An online match on the real board template, played through a real WsClient
// against the fake game server on loopback: the controller's "Game" handlers
// sit on the link's router, its requests go out through a network module over
// the link, and a match screen re-enters the match from desk records as the
// real screen does. The link runs on a hand-driven clock, so nothing times out
// unless a test moves it.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/CChess.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "framework/json/JObject.h"
#include "framework/rpc/WsClient.h"
#include "tests/core/MatchFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/WsNetworkModule.h"

namespace Gomoku::Test {

// The running client, its network module over the link. It keeps the
// listeners that the match fixture registered with the client it replaces.
class LinkClient : public FakeClient {
 public:
  LinkClient(OriPlugin::RPC::WsClient& link, ClientEventMap& listeners) : linkNetwork(link), listeners_(listeners) {}
  INetworkModule& Network() override { return linkNetwork; }
  ClientEventMap& Events() override { return listeners_; }

  WsNetworkModule linkNetwork;

 private:
  ClientEventMap& listeners_;
};

// The match screen's re-entry into a running online match from a desk.
class DeskGameBoard : public GameBoard {
 public:
  std::shared_ptr<DeskInfo> deskInfo() const override { return desk; }
  PlayerInfoItem* playerInfoItemTop() override { return &top; }
  void RefreshOnline(const std::shared_ptr<DeskInfo>& d) override {
    desk = d;
    ++refreshes;
    const auto info = CChess::gameInfo;
    info->deskInfo = d;
    info->MySide = d->myPlayer->Side;
    info->AiDepth0 = info->MySide == 0 ? 0 : -1;
    info->AiDepth1 = info->MySide == 1 ? 0 : -1;
    chess->StartGame(info, d->moveList);
    chess->MyPlayer().Timer.Restore(d->myPlayer->TimeUsed, d->myPlayer->StepUsed);
    if (d->oppPlayer) chess->MyPlayer().Opponent().Timer.Restore(d->oppPlayer->TimeUsed, d->oppPlayer->StepUsed);
  }

  CChess* chess = nullptr;
  std::shared_ptr<DeskInfo> desk;
  FakePlayerInfoItem top;
  int refreshes = 0;
};

class OnlineLinkTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    link_ = Engine::GameObject::Create("Client")->AddComponent<OriPlugin::RPC::WsClient>([this] { return now; });
    link_->URL = server.Url();
    online_ = std::make_unique<LinkClient>(*link_, client.events);
    link_->Connect();
    ASSERT_TRUE(Pump([&] { return link_->IsConnected() && server.Connections() == 1; }));
    gameEnd_ = CChess::EvtGameEnd.Register([this](const ClientEvent&, const ClientEvent::Args& args) {
      if (args.size() == 1) scoreChanges.push_back(std::any_cast<std::vector<int>>(args[0]));
    });
  }

  void TearDown() override {
    CChess::EvtGameEnd.Remove(gameEnd_);
    MatchTest::TearDown();
  }

  // Opens the desk as a player who joins it: the controller's handlers on
  // the router, the match re-entered from the desk record.
  void Join(std::string_view deskJson) {
    OpenBoard();
    link_->Router.Register("Game", Chess());
    screen.chess = &Chess();
    const auto desk = std::make_shared<DeskInfo>(OriPlugin::Data::Json::JObject::Parse(deskJson));
    CChess::gameInfo = GameInfo::OnlinePvp(desk->mode);
    screen.RefreshOnline(desk);
  }

  // Frame passes until done() holds (a few seconds at most).
  static bool Pump(const std::function<bool()>& done) {
    return PumpUntil([] { Engine::Runtime::Tick(0.02f); }, done);
  }

  // The server calls the client on the open connection; the call's id.
  int ServerCall(std::string_view kind, const std::string& action, const std::string& paramJson) {
    server.Send(server.Connections(), FakeGameServer::Call(kind, ++serverId_, action, paramJson));
    return serverId_;
  }
  // A push, then frame passes until it has been served.
  void ServerPush(const std::string& action, const std::string& paramJson, const std::function<bool()>& served) {
    ServerCall("Push", action, paramJson);
    ASSERT_TRUE(Pump(served)) << action;
  }

  // The client's frames of that kind and action ("Req" frames) or call id ("Resp").
  std::vector<OriPlugin::Data::Json::JObject> Sent(std::string_view kind, std::string_view action) const {
    std::vector<OriPlugin::Data::Json::JObject> frames;
    for (const std::string& text : server.FramesOfKind(kind))
      if (FakeGameServer::ActionOf(text) == action) frames.push_back(OriPlugin::Data::Json::JObject::Parse(text));
    return frames;
  }
  std::vector<OriPlugin::Data::Json::JObject> Replies(int id) const {
    std::vector<OriPlugin::Data::Json::JObject> frames;
    for (const std::string& text : server.FramesOfKind("Resp"))
      if (FakeGameServer::IdOf(text) == id) frames.push_back(OriPlugin::Data::Json::JObject::Parse(text));
    return frames;
  }
  // A server "Req", then frame passes until its reply has arrived.
  OriPlugin::Data::Json::JObject Ask(const std::string& action, const std::string& paramJson) {
    const int id = ServerCall("Req", action, paramJson);
    EXPECT_TRUE(Pump([&] { return !Replies(id).empty(); })) << action;
    const auto replies = Replies(id);
    return replies.empty() ? OriPlugin::Data::Json::JObject() : replies.front();
  }
  bool WaitSent(std::string_view kind, std::string_view action, size_t count) const {
    return Pump([&] { return Sent(kind, action).size() >= count; });
  }

  CChessTimer& Clock(int side) { return Chess().Players[side].Timer; }

  Engine::LogCapture logLines;
  FakeGameServer server;
  int64_t now = 10000;  // the link's clock, ms
  FakeCommonDialog dialog;
  FakeBlack black;
  DeskGameBoard screen;
  std::vector<std::vector<int>> scoreChanges;  // of each game-end event with its list

  OriPlugin::RPC::WsClient& Link() const { return *link_; }
  LinkClient& Online() const { return *online_; }

 private:
  OriPlugin::RPC::WsClient* link_ = nullptr;
  std::unique_ptr<LinkClient> online_;
  ClientEvent::ListenerId gameEnd_ = 0;
  int serverId_ = 0;
};

}  // namespace Gomoku::Test
