#pragma once
// Games against the stand-in server on loopback. Player A plays on the real
// match controller and board, its "Game" calls and requests going through
// the game's link like the match screen's; the other players are link peers.
// The server runs on a clock the test moves; the links' clocks stand still.
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/CChessUtil.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "tests/client/StandInPeer.h"
#include "tests/online/OnlineMatchFixture.h"
#include "tests/support/standin/StandInServer.h"
#include "tests/support/standin/World.h"

namespace Gomoku::Test {

inline int Mv(int x, int y) { return CChessUtil::DROP_MV(x, y); }

class StandInTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    gameEnd_ = CChess::EvtGameEnd.Register([this](const ClientEvent&, const ClientEvent::Args& args) {
      if (args.size() == 1) scoreChanges.push_back(std::any_cast<std::vector<int>>(args[0]));
    });
  }
  void TearDown() override {
    CChess::EvtGameEnd.Remove(gameEnd_);
    MatchTest::TearDown();
  }

  virtual StandIn::ServerOptions Options() {
    StandIn::ServerOptions options;
    options.Now = [this] { return serverNow.load(); };
    options.RobotWaitMs = 60000;
    options.RobotThinkMs = 0;
    options.Seed = 11;
    return options;
  }
  StandIn::StandInServer& Server() {
    if (!server_) server_ = std::make_unique<StandIn::StandInServer>(Options());
    return *server_;
  }

  std::unique_ptr<StandInPeer> Peer(const std::string& udid) {
    auto peer = std::make_unique<StandInPeer>(Server().Url(), udid, [this] { return linkNow; });
    EXPECT_TRUE(peer->LogIn()) << udid;
    return peer;
  }

  // Player A on the match controller: logged in, its network module over its link.
  StandInPeer& PlayerA() {
    if (!a_) {
      a_ = Peer("device-a");
      online_ = std::make_unique<LinkClient>(a_->Link(), client.events);
      OpenBoard();
      a_->Link().Router.Register("Game", Chess());
      screen.chess = &Chess();
    }
    return *a_;
  }

  // A's desk from a join or resume reply, as the match screen opens it.
  void OpenDesk(const PeerJson& desk) {
    auto info = std::make_shared<DeskInfo>(OriPlugin::Data::Json::JObject::Parse(desk.dump()));
    CChess::gameInfo = GameInfo::OnlinePvp(info->mode);
    CChess::gameInfo->deskInfo = info;
    screen.desk = info;
    if (info->state == GameState::Playing) screen.RefreshOnline(info);
  }
  // The match screen's start: A's side from the server, the board fresh.
  void StartAsScreen(const PeerJson& onStart) {
    const auto info = CChess::gameInfo;
    info->MySide = onStart["side"].get<int>();
    info->AiDepth0 = info->MySide == 0 ? 0 : -1;
    info->AiDepth1 = info->MySide == 1 ? 0 : -1;
    Chess().StartGame(info);
  }

  // A's request through its network module, without waiting.
  void ARequest(const std::string& action, const std::string& paramJson = "{}") {
    online_->linkNetwork.Req(action, OriPlugin::Data::Json::JObject::Parse(paramJson), true, nullptr);
  }

  // What the server holds of a player.
  StandIn::Account Account(int id) {
    StandIn::Account copy;
    Server().Inspect([&](StandIn::World& world) {
      if (const StandIn::Account* found = world.accounts.Find(id)) copy = *found;
    });
    return copy;
  }
  void Advance(int64_t ms) { serverNow += ms; }

  std::atomic<int64_t> serverNow{1'000'000};
  int64_t linkNow = 10000;
  FakeCommonDialog dialog;
  FakeBlack black;
  DeskGameBoard screen;
  std::vector<std::vector<int>> scoreChanges;

 private:
  std::unique_ptr<StandIn::StandInServer> server_;
  std::unique_ptr<StandInPeer> a_;
  std::unique_ptr<LinkClient> online_;
  ClientEvent::ListenerId gameEnd_ = 0;
};

}  // namespace Gomoku::Test
