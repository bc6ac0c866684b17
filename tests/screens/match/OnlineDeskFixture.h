#pragma once
// The online desk on the real game screen: the whole client logged in to the
// stand-in server on loopback, and a second player over the game's own link.
// The server's clock runs with the steady clock plus a lead that a test may
// move on, so that clocks and time-outs need no waiting.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/NetworkModule.h"
#include "client/PlayerModule.h"
#include "core/CChess.h"
#include "core/CChessPlayer.h"
#include "core/CChessUtil.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/services/LocalText.h"
#include "core/services/PlayerInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedDict.h"
#include "screens/match/GameBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/match/GameOverItem.h"
#include "screens/match/OnlineDesk.h"
#include "screens/match/OnlineGameOverDialog.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/StartLanguage.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/StandInPeer.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/standin/StandInServer.h"
#include "tests/support/standin/World.h"

namespace Gomoku::Test {

class OnlineDeskTest : public ClientTest {
 protected:
  static constexpr int kStartCoins = 20000;
  static constexpr int kTicket = 100;  // the first coin room
  static constexpr int kStake = 2000;

  void SetUp() override {
    ClientTest::SetUp();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    Match::RegisterMatchComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    // The match controller's own texts, as the game's start installs them.
    Shell::InstallCoreTexts();
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* rect = static_cast<Engine::RectTransform*>(canvas->transform());
    rect->SetSizeDelta({1080, 1920});
    ShellScene::Build(canvas);
    StandIn::ServerOptions options;
    options.RobotWaitMs = 600000;
    options.StartCoins = kStartCoins;
    options.Now = [lead = lead_, steady = StandIn::SteadyClock()] { return steady() + lead->load(); };
    server = std::make_unique<StandIn::StandInServer>(options);
    const std::string init = R"({"Config":{"GameServerURL":")" + server->Url() +
                             R"(","CanAutoLogin":false},"LoginData":{"type":"visitor"}})";
    host->Script(IdOf("init"), FakeNativeHost::Reply(FakeNativeHost::When::Now, init));
    client = Start();
    ASSERT_TRUE(Pump([&] { return client->Network->IsLogin() && client->Player->Coin() == kStartCoins; }));
  }
  void TearDown() override {
    if (client) client->Destroy();
    Frames(1);
    ClientTest::TearDown();
    server.reset();
    CChess::gameInfo.reset();
    NetworkModule::screens = {};
    LocalText::Install({}, {});
  }
  static bool Pump(const std::function<bool()>& done) { return PumpUntil([] { Frames(1); }, done); }

  // The server's clock jumps on by that much.
  void Later(int64_t ms) { *lead_ += ms; }

  OriPlugin::RPC::RPCResp Req(const std::string& action, const std::string& paramJson = "{}") {
    std::optional<OriPlugin::RPC::RPCResp> reply;
    client->Network->Req(action, OriPlugin::Data::Json::JObject::Parse(paramJson), true,
                         [&](const OriPlugin::RPC::RPCResp& r) { reply = r; });
    EXPECT_TRUE(Pump([&] { return reply.has_value(); })) << action;
    return *reply;
  }

  void LogInPeer() {
    peer = std::make_unique<StandInPeer>(server->Url(), "device-peer", OriPlugin::RPC::WsClient::AppClock());
    ASSERT_TRUE(peer->LogIn());
  }

  // Seated at a coin desk on the game screen, the peer beside, both ready.
  void SeatedAndStarted() {
    const auto joined = Req("Desk.Join", R"({"mode": 1})");
    ASSERT_TRUE(joined.Success()) << *joined.Error;
    auto desk = std::make_shared<DeskInfo>(joined.Ret.AsObject());
    Match::GameBoard::Show(GameInfo::OnlinePvp(desk->mode), desk);
    Frames(1);
    ASSERT_TRUE(Screen());
    EXPECT_EQ(Top().nickname->text(), "Waiting…");  // the empty seat
    EXPECT_TRUE(Screen()->onlinePanel->ActiveSelf());
    Match::OnlineGamePanel* panel = Screen()->online()->Panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->oppMatchingNode->ActiveSelf());

    LogInPeer();
    ASSERT_TRUE(peer->Ask("Desk.Join", {{"mode", 1}}).ok);
    ASSERT_TRUE(Pump([&] { return Top().Info() && Top().Info()->id == peer->id; }));
    EXPECT_FALSE(panel->oppMatchingNode->ActiveSelf());

    panel->OnChangeReadyClick();
    EXPECT_TRUE(Bottom().Ready());
    peer->Wait("Desk.OnPlayerChangeReady");
    ASSERT_TRUE(peer->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
    ASSERT_TRUE(Pump([&] { return Chess().State == GameState::Playing; }));
    EXPECT_FALSE(Screen()->onlinePanel->ActiveSelf());
    EXPECT_FALSE(Bottom().Ready());
    EXPECT_EQ(client->Player->Coin(), kStartCoins - kTicket);
  }

  // One stone on the side to move: the screen's own through the board, the peer's over its link.
  void Stone(int x, int y) {
    const int side = Chess().NowSide();
    const int moves = Chess().TotalMoves();
    if (side == Screen()->gameInfo->MySide) {
      Chess().OnBoardClick(x, y, false);
      Chess().OnBoardClick(x, y, false);
      peer->Wait("Game.OnAddMove", peer->Count("Game.OnAddMove") + 1);  // the server has it before the peer answers
    } else {
      const auto reply = peer->Ask("Game.AddMove", {{"mv", CChessUtil::DROP_MV(x, y)}});
      ASSERT_TRUE(reply.ok) << reply.error;
    }
    ASSERT_TRUE(Pump([&] { return Chess().TotalMoves() > moves || Chess().State != GameState::Playing; }));
  }

  bool MyTurn() const { return Chess().NowSide() == Screen()->gameInfo->MySide; }
  int MyId() const { return client->Player->Me()->id; }
  // Looks at the server's account of a player.
  template <class Look>
  void Account(int id, Look look) {
    server->Inspect([&](StandIn::World& world) { look(*world.accounts.Find(id)); });
  }

  // The result dialog, once it has appeared.
  Match::OnlineGameOverDialog* Result() {
    Match::OnlineGameOverDialog* result = nullptr;
    EXPECT_TRUE(Pump([&] {
      result = Shell::ModMenu::Ins()->gameObject()->GetComponentInChildren<Match::OnlineGameOverDialog>();
      return result && result->content->ActiveSelf();
    }));
    return result;
  }

  Match::GameBoard* Screen() const { return Match::GameBoard::Ins(); }
  Match::PlayerInfoItem& Top() const { return *Screen()->playerInfoItemTop; }
  Match::PlayerInfoItem& Bottom() const { return *Screen()->playerInfoItemBottom; }
  CChess& Chess() const { return *Screen()->chess(); }

  std::unique_ptr<StandIn::StandInServer> server;
  std::unique_ptr<StandInPeer> peer;
  FakeAudioManager audio;
  Client* client = nullptr;

 private:
  std::shared_ptr<std::atomic<int64_t>> lead_ = std::make_shared<std::atomic<int64_t>>(0);
};

}  // namespace Gomoku::Test
