// The online desk on the real game screen: the whole client logged in to the
// stand-in server on loopback, seated at a desk, readied, playing to a five
// on the clock against a second player, and resuming its running desk after
// the link drops without paying the ticket again.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "client/NetworkModule.h"
#include "client/PlayerModule.h"
#include "core/CChess.h"
#include "core/CChessPlayer.h"
#include "core/CChessUtil.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "core/services/PlayerInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/match/GameBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/match/OnlineDesk.h"
#include "screens/match/GameOverItem.h"
#include "screens/match/GameOverPlayerItem.h"
#include "screens/match/OnlineGameOverDialog.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/match/TurnTimer.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ShellComponents.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/StandInPeer.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeScreens.h"
#include "tests/support/standin/StandInServer.h"
#include "tests/support/standin/World.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::RPC::RPCResp;

constexpr int kStartCoins = 20000;
constexpr int kTicket = 100;  // the first coin room
constexpr int kStake = 2000;

class OnlineDeskTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    Match::RegisterMatchComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* rect = static_cast<Engine::RectTransform*>(canvas->transform());
    rect->SetSizeDelta({1080, 1920});
    ShellScene::Build(canvas);
    StandIn::ServerOptions options;
    options.RobotWaitMs = 600000;
    options.StartCoins = kStartCoins;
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
  }
  static bool Pump(const std::function<bool()>& done) { return PumpUntil([] { Frames(1); }, done); }

  RPCResp Req(const std::string& action, const std::string& paramJson = "{}") {
    std::optional<RPCResp> reply;
    client->Network->Req(action, JObject::Parse(paramJson), true, [&](const RPCResp& r) { reply = r; });
    EXPECT_TRUE(Pump([&] { return reply.has_value(); })) << action;
    return *reply;
  }

  // Seated at a coin desk on the game screen, the peer beside, both ready.
  void SeatedAndStarted() {
    const RPCResp joined = Req("Desk.Join", R"({"mode": 1})");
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

    peer = std::make_unique<StandInPeer>(server->Url(), "device-peer", OriPlugin::RPC::WsClient::AppClock());
    ASSERT_TRUE(peer->LogIn());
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
      peer->Wait("Game.OnAddMove", ++myStones);  // the server has it before the peer answers
    } else {
      const auto reply = peer->Ask("Game.AddMove", {{"mv", CChessUtil::DROP_MV(x, y)}});
      ASSERT_TRUE(reply.ok) << reply.error;
    }
    ASSERT_TRUE(Pump([&] { return Chess().TotalMoves() > moves || Chess().State != GameState::Playing; }));
  }

  Match::GameBoard* Screen() const { return Match::GameBoard::Ins(); }
  Match::PlayerInfoItem& Top() const { return *Screen()->playerInfoItemTop; }
  Match::PlayerInfoItem& Bottom() const { return *Screen()->playerInfoItemBottom; }
  CChess& Chess() const { return *Screen()->chess(); }

  std::unique_ptr<StandIn::StandInServer> server;
  std::unique_ptr<StandInPeer> peer;
  size_t myStones = 0;
  FakeAudioManager audio;
  Client* client = nullptr;
};

TEST_F(OnlineDeskTest, AGameOnTheClockToAFiveSettlesTheStake) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  Frames(2);
  EXPECT_TRUE(Bottom().timerNode->ActiveSelf());
  EXPECT_EQ(Bottom().totalTimeRemain->text().rfind("Game ", 0), 0u) << Bottom().totalTimeRemain->text();
  EXPECT_EQ(Bottom().stepTimeRemain->text().rfind("Move ", 0), 0u);

  // The side to move has its ring; the other card none.
  Match::PlayerInfoItem& mover = Chess().NowSide() == Screen()->gameInfo->MySide ? Bottom() : Top();
  Match::PlayerInfoItem& waiter = &mover == &Bottom() ? Top() : Bottom();
  EXPECT_TRUE(mover.turnTimer->gameObject()->ActiveSelf());
  EXPECT_FALSE(waiter.turnTimer->gameObject()->ActiveSelf());

  // The black side plays its five down column 3, white answers on column 10.
  const bool meBlack = Screen()->gameInfo->MySide == 0;
  for (int y = 3; y < 8 && Chess().State == GameState::Playing; ++y) {
    Stone(3, y);
    if (Chess().State == GameState::Playing && y < 7) Stone(10, y);
  }
  // The server's finish settles the stake.
  const int settled = kStartCoins - kTicket + (meBlack ? kStake : -kStake);
  ASSERT_TRUE(Pump([&] { return client->Player->Coin() == settled; })) << client->Player->Coin();
  EXPECT_EQ(Chess().State, GameState::End);
  EXPECT_FALSE(mover.turnTimer->gameObject()->ActiveSelf());

  // The result after the five's pause: the coins won or lost, both rows counted up to their change.
  Match::OnlineGameOverDialog* result = nullptr;
  ASSERT_TRUE(Pump([&] {
    result = Shell::ModMenu::Ins()->gameObject()->GetComponentInChildren<Match::OnlineGameOverDialog>();
    return result && result->content->ActiveSelf();
  }));
  EXPECT_EQ(result->coinAddLabel->text(), meBlack ? "+2000" : "-2000");
  EXPECT_EQ(result->winObj->gameObject()->ActiveSelf(), meBlack);
  EXPECT_EQ(result->loseObj->gameObject()->ActiveSelf(), !meBlack);
  EXPECT_TRUE(result->goCoin->ActiveSelf());  // a coin room
  ASSERT_EQ(result->scoreChange.size(), 2u);
  Frames(60);
  for (auto [row, change] : {std::pair{result->leftPlayer.Get(), result->scoreChange[0]},
                             std::pair{result->rightPlayer.Get(), result->scoreChange[1]}}) {
    EXPECT_NE(change, 0);
    EXPECT_EQ(row->scoreDetaLabel->text(), (change > 0 ? "+" : "") + std::to_string(change));
  }
  EXPECT_EQ(result->leftPlayer->Info()->id, meBlack ? client->Player->Me()->id : peer->id);

  // Closing readies nothing on a coin desk: back to the board with the desk panel.
  result->OnCloseClick();
  Frames(2);
  EXPECT_TRUE(Screen()->onlinePanel->ActiveSelf());
  EXPECT_FALSE(Bottom().Ready());
}

TEST_F(OnlineDeskTest, ReadyingWithoutTheTicketAndStakeLeavesTheDesk) {
  const RPCResp joined = Req("Desk.Join", R"({"mode": 1})");
  ASSERT_TRUE(joined.Success());
  auto desk = std::make_shared<DeskInfo>(joined.Ret.AsObject());
  Match::GameBoard::Show(GameInfo::OnlinePvp(desk->mode), desk);
  Frames(1);
  ASSERT_TRUE(Screen());
  client->Player->SetCoin(kTicket + kStake - 1);
  Screen()->online()->Panel()->OnChangeReadyClick();
  ASSERT_TRUE(Pump([&] { return !Screen(); }));
  bool seated = true;
  const int me = client->Player->Me()->id;
  ASSERT_TRUE(Pump([&] {
    server->Inspect([&](StandIn::World& world) { seated = world.accounts.Find(me)->DeskId != 0; });
    return !seated;
  }));
}

TEST(OnlineGameOverDialogTest, AShortScoreListReadsTheMissingSidesAsZero) {
  using Match::OnlineGameOverDialog;
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases{
      {{}, {0, 0}}, {{12}, {12, 0}}, {{12, -9}, {12, -9}}, {{1, 2, 3}, {1, 2, 3}}};
  for (const auto& [sent, read] : cases) EXPECT_EQ(OnlineGameOverDialog::BySide(sent), read);
}

TEST_F(OnlineDeskTest, TheLastSecondsOfAMoveShowTheFinalCountdown) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  CChessPlayer& mover = Chess().NowPlayer();
  Match::PlayerInfoItem& card = mover.Side == Screen()->gameInfo->MySide ? Bottom() : Top();
  mover.Timer.Restore(0, 72500);  // 17 s of the move left
  Frames(1);
  EXPECT_TRUE(card.timerNode->ActiveSelf());
  EXPECT_FALSE(card.finalCDText->gameObject()->ActiveSelf());
  mover.Timer.Restore(0, 74500);  // 15 s left
  Frames(1);
  EXPECT_FALSE(card.timerNode->ActiveSelf());
  ASSERT_TRUE(card.finalCDText->gameObject()->ActiveSelf());
  EXPECT_EQ(card.finalCDText->text(), "15");
}

TEST_F(OnlineDeskTest, AResumedDeskRestoresTheBoardAndClocksWithoutASecondTicket) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  Stone(7, 7);
  Stone(8, 8);
  const int myId = client->Player->Me()->id;
  int conn = 0;
  server->Inspect([&](StandIn::World& world) { conn = world.accounts.Find(myId)->Conn; });
  const int64_t stepUsedBefore = Chess().NowPlayer().Timer.StepTimeUsedMs();
  server->Drop(conn);
  peer->Wait("Desk.OnPlayerDisconnect");
  peer->Wait("Desk.OnPlayerConnect");
  ASSERT_TRUE(Pump([&] { return Chess().State == GameState::Playing && Chess().TotalMoves() == 2; }));
  Frames(2);
  EXPECT_EQ(client->Player->Coin(), kStartCoins - kTicket);
  EXPECT_TRUE(Bottom().timerNode->ActiveSelf());
  // The mover's clock goes on from the time the server counted for the move.
  EXPECT_GE(Chess().NowPlayer().Timer.StepTimeUsedMs(), stepUsedBefore);
}

TEST_F(OnlineDeskTest, PresetChatOutsideTheTableShowsNothing) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(peer->Ask("Desk.SendChatPreset", {{"id", 2}}).ok);
  ASSERT_TRUE(Pump([&] { return Top().chatMsgNode->ActiveSelf(); }));
  EXPECT_FALSE(Top().chatText->text().empty());
  Top().SetDeskPlayer(nullptr);
  for (int id : {-1, 14, 1000}) {
    Top().ShowChatById(id);
    EXPECT_FALSE(Top().chatMsgNode->ActiveSelf()) << id;
  }
}

}  // namespace
}  // namespace Gomoku::Test
