// Spectating with the whole client logged in at the stand-in server on
// loopback while two other players play: the lobby's watch list shows the
// live desk; a spectator enters mid-game, follows the moves and the clocks,
// chats with another spectator, sees the end and leaves with a dialog on top;
// his taps place nothing; a failed entry leaves the lobby as it was; replies
// after the screens closed are dropped.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/CChess.h"
#include "core/CChessPlayer.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "screens/match/MatchComponents.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/match/TurnTimer.h"
#include "screens/match/WatchBoard.h"
#include "screens/match/WatchChatPanel.h"
#include "screens/match/WatchListItem.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/UserInfoDialog.h"
#include "screens/shell/WatchMsgItem.h"
#include "tests/screens/match/LobbyFixture.h"
#include "tests/support/FakeScreens.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using Match::WatchBoard;

constexpr int kRoom = 2;  // Normal5, which the start coins fit

class SpectatorTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    Match::RegisterMatchComponents();
  }
  void TearDown() override {
    LobbyTest::TearDown();
    CChess::gameInfo.reset();
  }

  // Two players at one desk, both ready: the game runs; black is the one told side 0.
  void LiveDesk() {
    StandInPeer& a = Peer("device-a");
    StandInPeer& b = Peer("device-b");
    for (StandInPeer* p : {&a, &b}) ASSERT_TRUE(p->Ask("Desk.Join", {{"mode", kRoom}}).ok);
    for (StandInPeer* p : {&a, &b}) ASSERT_TRUE(p->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
    const bool aBlack = a.Wait("Desk.OnStart")["side"] == 0;
    black = aBlack ? &a : &b;
    white = aBlack ? &b : &a;
    server->Inspect([&](StandIn::World& world) { deskId = world.accounts.Find(black->id)->DeskId; });
  }
  static void Stone(StandInPeer& player, int x, int y) {
    const auto reply = player.Ask("Game.AddMove", {{"mv", x * 256 + y}});
    ASSERT_TRUE(reply.ok) << reply.error;
  }
  int ServerMoves() {
    int moves = 0;
    server->Inspect([&](StandIn::World& world) {
      if (const auto* desk = world.lobby.Find(deskId)) moves = static_cast<int>(desk->Judge.Moves().size());
    });
    return moves;
  }

  // The lobby on its watch tab, once the list shows a row.
  Match::OnlineSelectBoard* WatchTab() {
    Match::OpenLobby();
    auto* lobby = InTopGroup<Match::OnlineSelectBoard>(menu);
    EXPECT_NE(lobby, nullptr);
    if (!lobby) return nullptr;
    lobby->watchBtn->SetActive(true);
    EXPECT_TRUE(Pump([&] { return Row() != nullptr; }));
    return lobby;
  }
  Match::WatchListItem* Row() const {
    auto* lobby = InTopGroup<Match::OnlineSelectBoard>(menu);
    if (!lobby) return nullptr;
    for (auto* row : lobby->gameObject()->GetComponentsInChildren<Match::WatchListItem>(false))
      if (row->id != 0) return row;
    return nullptr;
  }
  WatchBoard* Enter() {
    if (!WatchTab()) return nullptr;
    Row()->OnClick();
    EXPECT_TRUE(Pump([&] { return WatchBoard::Ins() && WatchBoard::Ins()->IsOpen(); }));
    return WatchBoard::Ins();
  }

  Match::WatchChatPanel* Chat() const {
    return WatchBoard::Ins()->gameObject()->GetComponentInChildren<Match::WatchChatPanel>();
  }
  // The chat's lines, in order.
  std::vector<Shell::WatchMsgItem*> Lines() const {
    return Chat()->chatItemParent->GetComponentsInChildren<Shell::WatchMsgItem>(false);
  }
  Shell::WatchMsgItem* LineSaying(const std::string& text) const {
    for (auto* line : Lines())
      if (line->msg->text() == text) return line;
    return nullptr;
  }
  void Say(const std::string& text) {
    Chat()->input->SetText(text);
    Chat()->OnSendClick();
  }

  StandInPeer* black = nullptr;
  StandInPeer* white = nullptr;
  int deskId = 0;
  FakeAudioManager audio;
};

TEST(WatchListItemMinutes, RoundUpToWholeMinutes) {
  const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {1, 1}, {59, 1}, {60, 1}, {61, 2}, {1200, 20}, {-5, 0}};
  for (const auto& [seconds, minutes] : cases) EXPECT_EQ(Match::WatchListItem::Minutes(seconds), minutes) << seconds;
}

TEST_F(SpectatorTest, TheWatchListShowsALiveDesksRow) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  Stone(*black, 7, 7);
  Stone(*white, 8, 8);
  ASSERT_TRUE(WatchTab());
  Match::WatchListItem* row = Row();
  EXPECT_EQ(row->id, deskId);
  EXPECT_EQ(row->modeFilter, kRoom);
  EXPECT_EQ(TextOf(row->watchLabel), T("WATCH_LIST_ITEM_SET_DATA", 0));
  EXPECT_EQ(TextOf(row->turnLabel), T("WATCH_LIST_ITEM_SET_DATA_1", 2));
  EXPECT_TRUE(TextOf(row->timeLabel) == T("WATCH_LIST_ITEM_SET_DATA_2", int64_t{0}) ||
              TextOf(row->timeLabel) == T("WATCH_LIST_ITEM_SET_DATA_2", int64_t{1}))
      << TextOf(row->timeLabel);
  ASSERT_EQ(row->playerList.size(), 2u);
  EXPECT_EQ(row->playerList[0]->Info()->id, black->id);
  EXPECT_EQ(row->playerList[1]->Info()->id, white->id);
  EXPECT_FALSE(row->playerList[0]->canClick);  // the row takes the tap
}

TEST_F(SpectatorTest, ASpectatorFollowsTheGameChatsSeesTheEndAndLeavesWithADialogOnTop) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  Stone(*black, 7, 7);
  Stone(*white, 8, 8);
  StandInPeer& other = Peer("device-c");  // a second spectator
  ASSERT_TRUE(other.Ask("Desk.EnterWatch", {{"deskid", deskId}}).ok);

  WatchBoard* screen = Enter();
  ASSERT_TRUE(screen);
  CChess& chess = *screen->chess();
  EXPECT_EQ(chess.State, GameState::Playing);
  EXPECT_EQ(chess.TotalMoves(), 2);
  EXPECT_EQ(screen->gameInfo->MySide, 1);
  EXPECT_EQ(screen->playerInfoItemBottom->Info()->id, white->id);  // side 1 at the bottom
  EXPECT_EQ(screen->playerInfoItemTop->Info()->id, black->id);
  EXPECT_FALSE(screen->onlinePanel->gameObject()->ActiveSelf());
  ASSERT_TRUE(Pump([&] { return TextOf(screen->watchCount) == "2"; })) << TextOf(screen->watchCount);
  other.Wait("Desk.OnWatcherChange", 1);

  // The clocks run at the server's times; the ring follows the side to move.
  Frames(2);
  Match::PlayerInfoItem& bottom = *screen->playerInfoItemBottom;
  Match::PlayerInfoItem& top = *screen->playerInfoItemTop;
  EXPECT_TRUE(bottom.timerNode->ActiveSelf());
  EXPECT_EQ(bottom.totalTimeRemain->text().rfind(T("WatchBoard_Top_Top_PlayerInfo2_Timer_TotalTime"), 0), 0u);
  EXPECT_TRUE(top.turnTimer->gameObject()->ActiveSelf());  // black to move
  EXPECT_FALSE(bottom.turnTimer->gameObject()->ActiveSelf());
  Stone(*black, 7, 8);
  ASSERT_TRUE(Pump([&] { return chess.TotalMoves() == 3; }));
  Frames(2);
  EXPECT_EQ(chess.NowSide(), 1);
  EXPECT_TRUE(bottom.turnTimer->gameObject()->ActiveSelf());
  EXPECT_FALSE(top.turnTimer->gameObject()->ActiveSelf());
  int blackUsed = 0;
  server->Inspect([&](StandIn::World& world) {
    blackUsed = static_cast<int>(world.lobby.Find(deskId)->Seats[0].Clock.TimeUsed());
  });
  EXPECT_EQ(chess.Players[0].Timer.TotalTimeUsed, blackUsed);  // black's clock from the server's count

  // A covering screen and back: the desk and the chat still arrive.
  menu->Cover({"UI/LoadingItem"}, false, {});
  Stone(*white, 9, 9);
  menu->Back(true);
  ASSERT_TRUE(Pump([&] { return chess.TotalMoves() == 4; }));

  // The own line comes back from the server; another spectator's shows as typed, without markup.
  Say("");
  EXPECT_EQ(Tip(), T("WATCH_CHAT_PANEL_ON_SEND_CLICK"));
  Say(std::string(101, 'x'));
  EXPECT_EQ(Tip(), T("WATCH_CHAT_PANEL_ON_SEND_CLICK_1"));
  EXPECT_EQ(Chat()->input->text(), std::string(101, 'x'));
  Say(std::string(100, 'y'));
  EXPECT_EQ(Chat()->input->text(), "");
  other.Wait("Desk.OnWatchChatMsg", 1);
  Say("hello all");
  ASSERT_TRUE(Pump([&] { return LineSaying("hello all") != nullptr; }));
  EXPECT_EQ(LineSaying("hello all")->nickname, nullptr);  // the own template
  EXPECT_NE(LineSaying(std::string(100, 'y')), nullptr);
  ASSERT_TRUE(other.Ask("Desk.SendWatchChat", {{"msg", "<b>nice</b> move"}}).ok);
  ASSERT_TRUE(Pump([&] { return LineSaying("<b>nice</b> move") != nullptr; }));
  Shell::WatchMsgItem* theirs = LineSaying("<b>nice</b> move");
  EXPECT_FALSE(theirs->msg->SupportRichText());
  ASSERT_NE(theirs->nickname, nullptr);
  std::string otherName;
  server->Inspect([&](StandIn::World& world) { otherName = world.accounts.Find(other.id)->Name; });
  EXPECT_EQ(theirs->nickname->text(), otherName);

  // The record kept while the game runs; white gives up: the end line names the side that lost.
  EXPECT_NE(screen->deskInfo->recordID, 0);
  screen->OnCollectClick();
  ASSERT_TRUE(Pump([&] { return Tip() == T("GAME_BOARD_ON_COLLECT_CLICK"); }));
  ASSERT_TRUE(white->Ask("Game.GiveUp").ok);
  const std::string end = T("WATCH_CHAT_PANEL_ON_GAME_OVER_2", T("GAME_OVER_ITEM_ON_ENABLE_4", T("GAME_OVER_ITEM_GET_SIDE_NAME")));
  ASSERT_TRUE(Pump([&] { return LineSaying(end) != nullptr; }));
  EXPECT_EQ(chess.State, GameState::End);
  EXPECT_EQ(Lines().back(), LineSaying(end));
  server->Inspect([&](StandIn::World& world) {
    EXPECT_TRUE(world.records.Find(screen->deskInfo->recordID)->CollectedBy.contains(me));
  });

  // A profile opened from a card, then the leave question over it: the whole group goes.
  Engine::PointerEventData tap;
  top.OnPointerClick(tap);
  ASSERT_TRUE(Pump([&] { return InTopGroup<Shell::UserInfoDialog>(menu) != nullptr; }));
  screen->OnBackClick();
  EXPECT_EQ(Asked(), T("Confirm_Leave_Watch"));
  InTopGroup<Shell::CommonDialog>(menu)->BtnConfirm->Press();
  ASSERT_TRUE(Pump([&] { return WatchBoard::Ins() == nullptr; }));
  EXPECT_EQ(WatchBoard::Group(), nullptr);
  EXPECT_NE(InTopGroup<Match::OnlineSelectBoard>(menu), nullptr);
  EXPECT_EQ(InTopGroup<Shell::UserInfoDialog>(menu), nullptr);
  ASSERT_TRUE(Pump([&] {
    int watching = -1;
    server->Inspect([&](StandIn::World& world) { watching = world.accounts.Find(me)->WatchId; });
    return watching == 0;
  }));
}

TEST_F(SpectatorTest, ASpectatorsTapsPlaceNothingAndSendNothing) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  WatchBoard* screen = Enter();
  ASSERT_TRUE(screen);
  CChess& chess = *screen->chess();
  const auto tapTwice = [&](int x, int y) {
    chess.OnBoardClick(x, y, false);
    chess.OnBoardClick(x, y, false);
    Frames(5);
  };
  tapTwice(7, 7);  // black (the top player) to move
  Stone(*black, 7, 7);
  ASSERT_TRUE(Pump([&] { return chess.TotalMoves() == 1; }));
  tapTwice(3, 3);  // white, the bottom card's side, to move
  EXPECT_EQ(chess.TotalMoves(), 1);
  EXPECT_EQ(ServerMoves(), 1);
  EXPECT_EQ(black->Count("Game.OnAddMove"), 0u);
}

// A desk entered while one player waits: the panel's matching line, the
// second player joining and readying, then the start binds the bottom card
// to side 1's clock.
TEST_F(SpectatorTest, APreparingDeskFillsItsSeatsAndStartsUnderTheSpectator) {
  StandInPeer& first = Peer("device-a");
  ASSERT_TRUE(first.Ask("Desk.Join", {{"mode", kRoom}}).ok);
  server->Inspect([&](StandIn::World& world) { deskId = world.accounts.Find(first.id)->DeskId; });
  std::optional<OriPlugin::RPC::RPCResp> entered;
  client->Network->Req("Desk.EnterWatch", OriPlugin::Data::Json::JObject::Parse(R"({"deskid": )" + std::to_string(deskId) + "}"),
                       true, [&](const OriPlugin::RPC::RPCResp& resp) { entered = resp; });
  ASSERT_TRUE(Pump([&] { return entered.has_value(); }));
  ASSERT_TRUE(entered->Success());
  auto desk = std::make_shared<DeskInfo>(entered->Ret.AsObject());
  WatchBoard::Show(GameInfo::OnlinePvp(desk->mode), desk);
  Frames(1);
  WatchBoard* screen = WatchBoard::Ins();
  ASSERT_TRUE(screen);
  Match::OnlineGamePanel& panel = *screen->onlinePanel;
  EXPECT_TRUE(panel.gameObject()->ActiveSelf());
  EXPECT_TRUE(panel.oppMatchingNode->ActiveSelf());
  EXPECT_EQ(panel.changeDeskNode, nullptr);  // a spectator only watches
  EXPECT_EQ(panel.changeReadyNode, nullptr);
  const int firstSide = desk->oppPlayer ? 0 : 1;  // the spectator's own seat is side 1
  ASSERT_TRUE(first.Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  Match::PlayerInfoItem& firstCard = firstSide == 0 ? *screen->playerInfoItemTop : *screen->playerInfoItemBottom;
  Match::PlayerInfoItem& secondCard = firstSide == 0 ? *screen->playerInfoItemBottom : *screen->playerInfoItemTop;
  EXPECT_EQ(firstCard.Info()->id, first.id);
  EXPECT_EQ(secondCard.Info()->id, -1);  // the empty seat
  ASSERT_TRUE(Pump([&] { return firstCard.Ready(); }));

  StandInPeer& second = Peer("device-b");
  ASSERT_TRUE(second.Ask("Desk.Join", {{"mode", kRoom}}).ok);
  ASSERT_TRUE(Pump([&] { return secondCard.Info()->id == second.id; }));
  EXPECT_FALSE(panel.oppMatchingNode->ActiveSelf());
  ASSERT_TRUE(second.Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  CChess& chess = *screen->chess();
  ASSERT_TRUE(Pump([&] { return chess.State == GameState::Playing; }));
  EXPECT_FALSE(panel.gameObject()->ActiveSelf());
  EXPECT_FALSE(firstCard.Ready());
  EXPECT_EQ(screen->gameInfo->MySide, 1);
  ASSERT_NE(screen->playerInfoItemBottom->Player, nullptr);
  EXPECT_EQ(screen->playerInfoItemBottom->Player->Side, 1);
  EXPECT_EQ(screen->playerInfoItemTop->Player->Side, 0);
  EXPECT_NE(screen->deskInfo->recordID, 0);
}

// Calls the server might send oddly: sides that are no seat and an empty
// reset change nothing; a strict member missing fails that call alone.
TEST_F(SpectatorTest, OddDeskCallsChangeNothing) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  Stone(*black, 7, 7);
  WatchBoard* screen = Enter();
  ASSERT_TRUE(screen);
  const auto push = [&](const std::string& action, const StandIn::Json& param) {
    server->Inspect([&](StandIn::World& world) { world.outbox.Push(me, action, param); });
  };
  for (const int side : {-1, 2, 7}) {
    push("Desk.OnPlayerDisConnect", {{"side", side}});
    push("Desk.OnPlayerLeave", {{"side", side}});
    push("Desk.OnPlayerChangeReadey", {{"ready", true}, {"side", side}});
  }
  push("Desk.OnPlayerLeave", StandIn::Json::object());  // no side
  push("Desk.Reset", {{"players", StandIn::Json::array()}});
  push("Desk.OnWatcherChange", {{"count", 5}});  // the last: all before it have run
  ASSERT_TRUE(Pump([&] { return TextOf(screen->watchCount) == "5"; }));
  for (Match::PlayerInfoItem* card : {screen->playerInfoItemTop.Get(), screen->playerInfoItemBottom.Get()}) {
    EXPECT_GT(card->Info()->id, 0);
    EXPECT_FALSE(card->offlineNode->ActiveSelf());
    EXPECT_FALSE(card->Ready());
  }
  EXPECT_EQ(screen->chess()->TotalMoves(), 1);
  EXPECT_EQ(screen->chess()->State, GameState::Playing);
  push("Desk.OnPlayerDisConnect", {{"side", 0}});
  ASSERT_TRUE(Pump([&] { return screen->playerInfoItemTop->offlineNode->ActiveSelf(); }));
  EXPECT_FALSE(screen->playerInfoItemBottom->offlineNode->ActiveSelf());
}

TEST_F(SpectatorTest, TheBackKeyAsksOnceAndCancellingStaysWatching) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  WatchBoard* screen = Enter();
  ASSERT_TRUE(screen);
  const auto backKey = [&] {
    Engine::Input::PressKey(Engine::KeyCode::Escape);
    Frames(1);
    Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
    Frames(2);
  };
  backKey();
  EXPECT_EQ(Asked(), T("Confirm_Leave_Watch"));
  EXPECT_TRUE(screen->isShowDialog);
  const auto question = menu->TopGroup();
  backKey();
  EXPECT_EQ(menu->TopGroup(), question);  // no second question
  InTopGroup<Shell::CommonDialog>(menu)->BtnCancel->Press();
  Frames(2);
  EXPECT_FALSE(screen->isShowDialog);
  EXPECT_EQ(WatchBoard::Ins(), screen);
  EXPECT_EQ(menu->TopGroup(), WatchBoard::Group());
}

TEST_F(SpectatorTest, ALostLinkEndsTheWatchBackInTheLobby) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(Enter());
  int conn = 0;
  server->Inspect([&](StandIn::World& world) { conn = world.accounts.Find(me)->Conn; });
  server->Drop(conn);
  ASSERT_TRUE(Pump([&] { return WatchBoard::Ins() == nullptr; }));
  EXPECT_NE(InTopGroup<Match::OnlineSelectBoard>(menu), nullptr);
}

TEST_F(SpectatorTest, ALeaveTheServerRefusesStillClosesTheScreen) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  WatchBoard* screen = Enter();
  ASSERT_TRUE(screen);
  server->Inspect([&](StandIn::World& world) { world.seating.Unwatch(*world.accounts.Find(me)); });
  screen->OnBackClick();
  InTopGroup<Shell::CommonDialog>(menu)->BtnConfirm->Press();
  ASSERT_TRUE(Pump([&] { return WatchBoard::Ins() == nullptr; }));
  EXPECT_EQ(Tip(), "没有在观战");  // the link's tip of the refusal
  EXPECT_NE(InTopGroup<Match::OnlineSelectBoard>(menu), nullptr);
}

TEST_F(SpectatorTest, AFailedEntryLeavesTheLobbyUnchanged) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  Match::OnlineSelectBoard* lobby = WatchTab();
  ASSERT_TRUE(lobby);
  const auto group = menu->TopGroup();
  Match::WatchListItem* row = Row();
  row->id = deskId + 1000;  // no such desk
  row->OnClick();
  ASSERT_TRUE(Pump([&] { return !Tip().empty(); }));
  Frames(5);
  EXPECT_EQ(WatchBoard::Ins(), nullptr);
  EXPECT_EQ(menu->TopGroup(), group);
  EXPECT_EQ(InTopGroup<Match::OnlineSelectBoard>(menu), lobby);
  EXPECT_TRUE(lobby->watchBtn->isActived);
}

TEST_F(SpectatorTest, RepliesAfterTheScreensClosedAreDropped) {
  LiveDesk();
  ASSERT_FALSE(HasFailure());
  {
    Engine::LogCapture lines;
    ASSERT_TRUE(WatchTab());
    Row()->OnClick();
    menu->Back(true);  // the lobby goes before the entry is answered
    ASSERT_TRUE(Pump([&] { return lines.Contains(Engine::LogLevel::Info, "Desk.EnterWatch after its screen closed"); }));
    EXPECT_EQ(WatchBoard::Ins(), nullptr);
  }
  Engine::LogCapture lines;
  WatchBoard* screen = Enter();
  ASSERT_TRUE(screen);
  screen->OnCollectClick();
  menu->Back(true);
  ASSERT_TRUE(Pump([&] { return lines.Contains(Engine::LogLevel::Info, "Record.Collect after its screen closed"); }));
  // The desk goes on without a screen to follow it.
  Stone(*black, 7, 7);
  Frames(5);
  EXPECT_EQ(WatchBoard::Ins(), nullptr);
}

}  // namespace
}  // namespace Gomoku::Test
