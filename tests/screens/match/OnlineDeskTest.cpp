// The online desk on the real game screen: the whole client logged in to the
// stand-in server on loopback, seated at a desk, readied, playing to a five
// on the clock against a second player, and resuming its running desk after
// the link drops without paying the ticket again.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "screens/match/GameOverItem.h"
#include "screens/match/GameOverPlayerItem.h"
#include "screens/match/OnlineGameOverDialog.h"
#include "screens/match/TurnTimer.h"
#include "tests/screens/match/OnlineDeskFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::RPC::RPCResp;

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

// A friend's desk opens only for a player who was invited to it (or sent the
// invitation); any other closes the screen at once and readies nobody.
TEST_F(OnlineDeskTest, AFriendsDeskOpensOnlyWhenInvited) {
  LogInPeer();
  ASSERT_FALSE(HasFailure());
  for (const bool invited : {false, true}) {
    SCOPED_TRACE(invited ? "invited" : "not invited");
    const RPCResp sent = Req("Friend.InviteBattle", R"({"uid": )" + std::to_string(peer->id) + "}");
    ASSERT_TRUE(sent.Success()) << *sent.Error;
    auto desk = std::make_shared<DeskInfo>(sent.Ret.AsObject());
    ASSERT_EQ(desk->mode, OnlineGameMode::Friend);
    client->Friend->InviteBattleRooms.clear();
    if (invited) client->Friend->InviteBattleRooms[desk->id] = true;

    const size_t banners = host->CallsTo(IdOf("showBannerAds")).size();
    Match::GameBoard::Show(GameInfo::OnlineBattle(), desk);
    EXPECT_EQ(Screen() != nullptr, invited);
    EXPECT_EQ(host->CallsTo(IdOf("showBannerAds")).size() > banners, invited);  // no banner over the menu
    Frames(3);
    // Calls go in order: once a later one is answered, a ready sent on opening has arrived.
    ASSERT_TRUE(Req("User.ClearRewardCoin").Success());
    bool ready = false;
    server->Inspect([&](StandIn::World& world) {
      const auto seat = world.seating.SeatOf(*world.accounts.Find(MyId()));
      ready = seat.desk && seat.desk->Seats[seat.side].Ready;
    });
    EXPECT_EQ(ready, invited);
    if (!invited) continue;
    EXPECT_TRUE(Bottom().Ready());  // a friend's desk readies by itself
    Screen()->OnBackClick();
    Frames(1);
  }
}

}  // namespace
}  // namespace Gomoku::Test
