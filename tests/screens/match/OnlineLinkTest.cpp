// The server's clock and the link on a running online desk: a move that runs
// out of time ends the game for both with the result and the scores; a link
// that drops shows the player offline to his opponent, and coming back
// re-enters the running desk with the moves and clocks the server kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "framework/rpc/WsClient.h"
#include "screens/match/GameOverPlayerItem.h"
#include "screens/match/OnlineGameOverDialog.h"
#include "screens/match/UndoBtn.h"
#include "tests/screens/match/OnlineDeskFixture.h"

namespace Gomoku::Test {
namespace {

constexpr int kNormalScoreStep = 10;  // the coin rooms' score per decided game

class OnlineLinkTest : public OnlineDeskTest {
 protected:
  int ConnOf(int id) {
    int conn = 0;
    Account(id, [&](const StandIn::Account& player) { conn = player.Conn; });
    return conn;
  }
  // The server's clock of a seat: match seconds used and the move's milliseconds.
  std::pair<int64_t, int64_t> ServerClock(int side) {
    std::pair<int64_t, int64_t> clock;
    server->Inspect([&](StandIn::World& world) {
      const StandIn::Seat& seat = world.seating.SeatOf(*world.accounts.Find(MyId())).desk->Seats[side];
      clock = {seat.Clock.TimeUsed(), seat.Clock.StepUsedMs(world.now())};
    });
    return clock;
  }
};

TEST_F(OnlineLinkTest, AMoveOutOfTimeEndsTheGameForBothWithTheScores) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  // Whoever is to move runs out: ninety seconds and the server's grace.
  const int late = Chess().NowSide();
  const bool mine = MyTurn();
  Later((Chess().NowPlayer().Timer.Option()->StepTime + 2) * 1000);

  ASSERT_TRUE(Pump([&] { return Chess().State == GameState::End; }));
  EXPECT_EQ(Chess().Result, GameResult::Timeout);
  EXPECT_EQ(Chess().WinSide, 1 - late);
  const auto finish = peer->Wait("Game.OnFinish");
  EXPECT_EQ(finish["result"], static_cast<int>(GameResult::Timeout));
  EXPECT_EQ(finish["winner"], 1 - late);
  std::vector<int> scores(2, kNormalScoreStep);
  scores[late] = -kNormalScoreStep;
  EXPECT_EQ(finish["scoreChange"].get<std::vector<int>>(), scores);
  const auto* undo = Screen()->gameObject()->GetComponentInChildren<Match::UndoBtn>();
  EXPECT_FALSE(undo->gameObject()->GetComponent<Engine::Button>()->Interactable());

  Match::OnlineGameOverDialog* result = Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->loseObj->gameObject()->ActiveSelf(), mine);
  EXPECT_EQ(result->winObj->gameObject()->ActiveSelf(), !mine);
  EXPECT_EQ(result->scoreChange, scores);
  EXPECT_EQ(result->coinAddLabel->text(), mine ? "-2000" : "+2000");
  Frames(60);
  EXPECT_EQ(result->leftPlayer->scoreDetaLabel->text(), late == 0 ? "-10" : "+10");
  EXPECT_EQ(result->rightPlayer->scoreDetaLabel->text(), late == 1 ? "-10" : "+10");
  const int settled = kStartCoins - kTicket + (mine ? -kStake : kStake);
  EXPECT_EQ(client->Player->Coin(), settled);
  Account(MyId(), [&](const StandIn::Account& me) { EXPECT_EQ(me.Coin, settled); });
}

TEST_F(OnlineLinkTest, ALinkThatDropsShowsOfflineAndComingBackReentersTheRunningDesk) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  Stone(7, 7);
  Stone(4, 4);
  if (MyTurn()) Stone(10, 10);
  ASSERT_FALSE(MyTurn());
  const int moves = Chess().TotalMoves();
  const int mySide = Screen()->gameInfo->MySide;

  // The own link drops and stays down while the opponent plays.
  server->Drop(ConnOf(MyId()));
  ASSERT_TRUE(Pump([&] { return Bottom().offlineNode->ActiveSelf(); }));
  peer->Wait("Desk.OnPlayerDisconnect");
  OriPlugin::RPC::WsClient& link = *client->Network->Ws();
  link.SetEnabled(false);
  Later(20000);
  ASSERT_TRUE(peer->Ask("Game.AddMove", {{"mv", CChessUtil::DROP_MV(4, 10)}}).ok);
  Later(7000);
  EXPECT_EQ(Chess().TotalMoves(), moves);  // nothing reached the screen

  link.Connect();
  ASSERT_TRUE(Pump([&] { return Chess().TotalMoves() == moves + 1 && Chess().State == GameState::Playing; }));
  peer->Wait("Desk.OnPlayerConnect");
  EXPECT_FALSE(Bottom().offlineNode->ActiveSelf());
  EXPECT_TRUE(MyTurn());
  // Both clocks as the server kept them: the opponent's twenty seconds, the own move running.
  const auto [oppUsed, oppStep] = ServerClock(1 - mySide);
  const auto [myUsed, myStep] = ServerClock(mySide);
  EXPECT_GE(oppUsed, 20);
  EXPECT_EQ(Chess().MyPlayer().Opponent().Timer.TotalTimeUsed, oppUsed);
  EXPECT_EQ(Chess().MyPlayer().Timer.TotalTimeUsed, myUsed);
  EXPECT_GE(Chess().MyPlayer().Timer.StepTimeUsedMs(), 7000);
  EXPECT_LE(Chess().MyPlayer().Timer.StepTimeUsedMs(), myStep + 5000);
  Frames(2);
  EXPECT_TRUE(Bottom().timerNode->ActiveSelf());
  EXPECT_TRUE(Top().timerNode->ActiveSelf());
  // The ticket went once, on either count.
  EXPECT_EQ(client->Player->Coin(), kStartCoins - kTicket);
  Account(MyId(), [](const StandIn::Account& me) { EXPECT_EQ(me.Coin, kStartCoins - kTicket); });
  Stone(10, 4);  // play goes on from the server's position

  // The opponent's link drops and comes back.
  server->Drop(ConnOf(peer->id));
  ASSERT_TRUE(Pump([&] { return Top().offlineNode->ActiveSelf(); }));
  ASSERT_TRUE(peer->Reconnect().ok);
  ASSERT_TRUE(peer->Ask("Desk.Resume").ok);
  ASSERT_TRUE(Pump([&] { return !Top().offlineNode->ActiveSelf(); }));
  EXPECT_EQ(Chess().State, GameState::Playing);
}

}  // namespace
}  // namespace Gomoku::Test
