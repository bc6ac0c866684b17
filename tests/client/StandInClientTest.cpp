// The game's whole client against the stand-in server: its network module
// logs in, settles the coins with the server, joins a desk through its calls,
// and after a dropped link logs in again with its token and resumes the
// running desk on the open game screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/FriendModule.h"
#include "client/NetworkModule.h"
#include "client/PlayerModule.h"
#include "core/DeskInfo.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/StandInPeer.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/standin/StandInServer.h"
#include "tests/support/standin/World.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::RPC::RPCResp;

class StandInClientTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    StandIn::ServerOptions options;
    options.RobotWaitMs = 600000;
    options.StartCoins = 20000;
    server = std::make_unique<StandIn::StandInServer>(options);
    const std::string init = R"({"Config":{"GameServerURL":")" + server->Url() +
                             R"(","CanAutoLogin":false},"LoginData":{"type":"visitor"}})";
    host->Script(IdOf("init"), FakeNativeHost::Reply(FakeNativeHost::When::Now, init));
    client = Start();
  }
  void TearDown() override {
    if (client) client->Destroy();
    Frames(1);
    ClientTest::TearDown();
    server.reset();
    NetworkModule::screens = {};
  }
  static bool Pump(const std::function<bool()>& done) {
    return PumpUntil([] { Frames(1); }, done);
  }
  // A call through the client's network module and its reply.
  RPCResp Req(const std::string& action, const std::string& paramJson = "{}") {
    std::optional<RPCResp> reply;
    client->Network->Req(action, JObject::Parse(paramJson), true, [&](const RPCResp& r) { reply = r; });
    EXPECT_TRUE(Pump([&] { return reply.has_value(); })) << action;
    return *reply;
  }
  int ConnOf(int id) {
    int conn = 0;
    server->Inspect([&](StandIn::World& world) { conn = world.accounts.Find(id)->Conn; });
    return conn;
  }

  std::unique_ptr<StandIn::StandInServer> server;
  FakeCommonTip tip;
  FakeCommonDialog dialog;
  FakeBlack black;
  Client* client = nullptr;
};

TEST_F(StandInClientTest, TheClientLogsInPlaysAndResumesItsDeskAfterTheLinkDrops) {
  ASSERT_TRUE(Pump([&] { return client->Network->IsLogin(); }));
  const int me = client->Player->Me()->id;
  EXPECT_GT(me, 0);
  ASSERT_TRUE(Pump([&] { return client->Player->Coin() == 20000; }));  // the server's count
  EXPECT_TRUE(dialog.asked.empty());  // no unfinished desk

  // Seated through the client's own calls; a peer takes the other seat.
  const RPCResp joined = Req("Desk.Join", R"({"mode": 1})");
  ASSERT_TRUE(joined.Success()) << *joined.Error;
  FakeGameBoard board;
  board.desk = std::make_shared<DeskInfo>(joined.Ret.AsObject());
  EXPECT_EQ(board.desk->myPlayer->id, me);
  StandInPeer peer(server->Url(), "device-peer", OriPlugin::RPC::WsClient::AppClock());
  ASSERT_TRUE(peer.LogIn());
  ASSERT_TRUE(peer.Ask("Desk.Join", {{"mode", 1}}).ok);
  ASSERT_TRUE(Req("Desk.ChangeReady", R"({"ready": true})").Success());
  ASSERT_TRUE(peer.Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  peer.Wait("Desk.OnStart");
  ASSERT_TRUE(Req("Game.AddMove", R"({"mv": 1799, "result": 0, "v": 1})").Success());
  peer.Wait("Game.OnAddMove");
  ASSERT_TRUE(peer.Ask("Game.AddMove", {{"mv", 1800}}).ok);

  // The link drops: the client reconnects by itself with its token and,
  // the game screen being open on the desk, resumes it behind the fade.
  server->Drop(ConnOf(me));
  peer.Wait("Desk.OnPlayerDisconnect");
  ASSERT_TRUE(Pump([&] { return !black.fades.empty(); }));
  EXPECT_TRUE(dialog.asked.empty());
  EXPECT_FLOAT_EQ(black.fades[0].duration, 0.6f);
  black.fades[0].onFadeOut();
  ASSERT_EQ(board.refreshed.size(), 1u);
  const DeskInfo& resumed = *board.refreshed[0];
  EXPECT_EQ(resumed.id, board.desk->id);
  EXPECT_EQ(resumed.state, GameState::Playing);
  EXPECT_EQ(*resumed.moveList, (std::vector<int>{1799, 1800}));
  EXPECT_EQ(resumed.oppPlayer->id, peer.id);
  peer.Wait("Desk.OnPlayerConnect");
  EXPECT_TRUE(client->Network->IsLogin());
  EXPECT_EQ(client->Player->Me()->id, me);
}

TEST_F(StandInClientTest, AFirstLogInWithAnUnfinishedDeskOffersItsResume) {
  ASSERT_TRUE(Pump([&] { return client->Network->IsLogin(); }));
  const int me = client->Player->Me()->id;
  ASSERT_TRUE(Req("Desk.Join", R"({"mode": 1})").Success());
  StandInPeer peer(server->Url(), "device-peer", OriPlugin::RPC::WsClient::AppClock());
  ASSERT_TRUE(peer.LogIn());
  ASSERT_TRUE(peer.Ask("Desk.Join", {{"mode", 1}}).ok);
  ASSERT_TRUE(Req("Desk.ChangeReady", R"({"ready": true})").Success());
  ASSERT_TRUE(peer.Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  peer.Wait("Desk.OnStart");

  // A new client on the same device: its first log-in asks, then opens the game.
  client->Destroy();
  client = nullptr;
  Frames(1);
  peer.Wait("Desk.OnPlayerDisconnect");
  client = Start();
  ASSERT_TRUE(Pump([&] { return !dialog.asked.empty(); }));
  EXPECT_EQ(client->Player->Me()->id, me);
  EXPECT_EQ(dialog.asked[0].content, "MOD_NETWORK_LOGIN_1");
  std::shared_ptr<DeskInfo> opened;
  NetworkModule::screens.OpenGame = [&](std::shared_ptr<GameInfo>, std::shared_ptr<DeskInfo> desk) { opened = desk; };
  dialog.asked[0].confirmAction();
  ASSERT_TRUE(Pump([&] { return !black.fades.empty(); }));
  black.fades[0].onFadeOut();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->state, GameState::Playing);
  EXPECT_TRUE(client->Friend->InviteBattleRooms.at(opened->id));
  peer.Wait("Desk.OnPlayerConnect");
}

}  // namespace
}  // namespace Gomoku::Test
