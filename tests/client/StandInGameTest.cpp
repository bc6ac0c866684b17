// Games on the stand-in server: two players from log-in to a five with the
// clocks, undo and draw questions and the settled result; refused stones and
// seat actions; a time-out; a game against the robot.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/client/StandInFixture.h"

namespace Gomoku::Test {
namespace {

constexpr int Normal5 = 2;  // ticket 300, stake 6000

class StandInGameTest : public StandInTest {
 protected:
  // A and B seated at one Normal5 desk, both ready, the game started; A holds black.
  std::unique_ptr<StandInPeer> SeatTwo() {
    StandInPeer& a = PlayerA();
    const auto joined = a.Ask("Desk.Join", {{"mode", Normal5}});
    EXPECT_TRUE(joined.ok) << joined.error;
    OpenDesk(joined.result);
    EXPECT_FALSE(screen.desk->oppPlayer);
    auto b = Peer("device-b");
    const auto second = b->Ask("Desk.Join", {{"mode", Normal5}});
    EXPECT_EQ(second.result["id"], joined.result["id"]);
    EXPECT_EQ(second.result["oppPlayer"]["id"], a.id);
    EXPECT_EQ(a.Wait("Desk.OnPlayerJoin")["player"]["id"], b->id);
    EXPECT_TRUE(a.Ask("Desk.ChangeReady", {{"ready", true}}).ok);
    EXPECT_EQ(b->Wait("Desk.OnPlayerChangeReady")["ready"], true);
    EXPECT_TRUE(b->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
    StartAsScreen(a.Wait("Desk.OnStart"));
    EXPECT_EQ(b->Wait("Desk.OnStart")["side"], 1);
    return b;
  }
  // B's stone, and A's board once it has arrived.
  void BPlays(StandInPeer& b, int x, int y) {
    const int before = Chess().TotalMoves();
    const auto reply = b.Ask("Game.AddMove", {{"mv", Mv(x, y)}, {"result", 0}, {"v", 1}});
    ASSERT_TRUE(reply.ok) << reply.error;
    ASSERT_TRUE(PumpFrames([&] { return Chess().TotalMoves() == before + 1; }));
  }
  // A's stone through the controller, and B's copy of it.
  void APlays(StandInPeer& b, int x, int y) {
    const size_t seen = b.Count("Game.OnAddMove");
    Chess().OnBoardClick(x, y, false);
    EXPECT_EQ(b.Wait("Game.OnAddMove", seen + 1)["mv"], Mv(x, y));
  }
};

TEST_F(StandInGameTest, ALoggedInPairPlaysToAFiveWithClocksUndoDrawAndTheSettledResult) {
  auto b = SeatTwo();
  StandInPeer& a = PlayerA();
  const int recordId = b->Last("Desk.OnStart")["recordID"].get<int>();
  EXPECT_GT(recordId, 0);
  EXPECT_EQ(Account(a.id).Coin, 50000 - 300);  // the ticket, once

  // A's stone 4 s into the move: the server's time used comes back.
  Advance(4200);
  APlays(*b, 7, 7);
  ASSERT_TRUE(PumpFrames([&] { return Chess().Players[0].Timer.TotalTimeUsed == 4; }));
  EXPECT_EQ(b->Last("Game.OnAddMove")["timeUsed"], 4);
  BPlays(*b, 0, 0);

  // Refusals: a taken point, B out of turn.
  EXPECT_EQ(b->Ask("Game.AddMove", {{"mv", Mv(7, 7)}}).error, "还没轮到你");
  APlays(*b, 7, 8);
  EXPECT_EQ(b->Ask("Game.AddMove", {{"mv", Mv(7, 8)}}).error, "该位置已有棋子");

  // A asks to take his last stone back; B agrees, both boards lose it.
  ARequest("Game.RequestUndo");
  b->Wait("Game.OnRequestUndo");
  EXPECT_TRUE(b->Ask("Game.ConfirmUndo", {{"agree", true}}).ok);
  ASSERT_TRUE(PumpFrames([&] { return Chess().TotalMoves() == 2; }));
  EXPECT_EQ(b->Wait("Game.OnUndo")["side"], 0);
  EXPECT_EQ(Chess().NowSide(), 0);
  // Asked again, B refuses: A's opponent card says so.
  APlays(*b, 7, 8);
  BPlays(*b, 0, 1);
  ARequest("Game.RequestUndo");
  b->Wait("Game.OnRequestUndo", 2);
  EXPECT_TRUE(b->Ask("Game.ConfirmUndo", {{"agree", false}}).ok);
  ASSERT_TRUE(PumpFrames([&] { return !screen.top.chats.empty(); }));
  EXPECT_EQ(screen.top.chats.back(), 12);
  EXPECT_EQ(Chess().TotalMoves(), 4);
  EXPECT_EQ(b->Ask("Game.ConfirmUndo", {{"agree", true}}).error, "没有悔棋请求");

  // B offers a draw; A's dialog refuses it and the game goes on.
  EXPECT_TRUE(b->Ask("Game.RequestDraw").ok);
  ASSERT_TRUE(PumpFrames([&] { return dialog.asked.size() == 1; }));
  EXPECT_EQ(dialog.asked.back().content, "C_CHESS_ON_REQUEST_DRAW");
  dialog.asked.back().cancelAction();
  b->Wait("Game.OnRejectDraw");

  // Five in a row for black.
  APlays(*b, 7, 9);
  BPlays(*b, 0, 2);
  APlays(*b, 7, 10);
  BPlays(*b, 0, 3);
  APlays(*b, 7, 11);
  const PeerJson finish = b->Wait("Game.OnFinish");
  EXPECT_EQ(finish["result"], 1);
  EXPECT_EQ(finish["winner"], 0);
  EXPECT_EQ(finish["scoreChange"], PeerJson::parse("[10, -10]"));
  ASSERT_TRUE(PumpFrames([&] { return !scoreChanges.empty(); }));
  EXPECT_EQ(scoreChanges, (std::vector<std::vector<int>>{{10, -10}}));
  EXPECT_EQ(Chess().State, GameState::End);
  EXPECT_EQ(Chess().WinSide, 0);
  EXPECT_EQ(Account(a.id).Coin, 50000 - 300 + 6000);
  EXPECT_EQ(Account(b->id).Coin, 50000 - 300 - 6000);
  EXPECT_EQ(Account(a.id).NScore, 510);
  EXPECT_EQ(Account(b->id).NScore, 490);

  // The finished game is A's record, with its moves.
  const auto mine = a.Ask("Record.FetchRecordList");
  ASSERT_EQ(mine.result.size(), 1u);
  EXPECT_EQ(mine.result[0]["id"], recordId);
  EXPECT_EQ(mine.result[0]["result"], 1);
  const auto view = b->Ask("Record.ViewRecord", {{"id", recordId}});
  EXPECT_EQ(view.result["moveList"].size(), 9u);
  EXPECT_EQ(view.result["fen"], "255");
}

TEST_F(StandInGameTest, SeatActionsFromAConnectionNotSeatedAtTheDeskAreRefused) {
  auto b = SeatTwo();
  auto stranger = Peer("device-c");
  for (const char* action : {"Game.AddMove", "Game.RequestUndo", "Game.RequestDraw", "Game.GiveUp",
                             "Game.ConfirmUndo", "Game.ConfirmDraw", "Desk.ChangeReady", "Desk.SendChatPreset"}) {
    const auto reply = stranger->Ask(action, {{"mv", Mv(3, 3)}, {"agree", true}, {"ready", true}, {"id", 1}});
    EXPECT_EQ(reply.error, "不在座位上") << action;
  }
  // Even while watching the desk.
  ASSERT_TRUE(stranger->Ask("Desk.EnterWatch", {{"deskid", screen.desk->id}}).ok);
  EXPECT_EQ(stranger->Ask("Game.AddMove", {{"mv", Mv(3, 3)}}).error, "不在座位上");
  // Before a log-in nothing at all.
  StandInPeer anonymous(Server().Url(), "device-d", [this] { return linkNow; });
  ASSERT_TRUE(anonymous.Connect());
  EXPECT_EQ(anonymous.Ask("Game.GiveUp").error, "请先登录");
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_EQ(b->Count("Game.OnAddMove"), 0u);
}

TEST_F(StandInGameTest, AMoveThatRunsPastItsLimitLosesOnTime) {
  auto b = SeatTwo();
  APlays(*b, 7, 7);
  // White's 90 s and the grace pass.
  Advance(90 * 1000 + 1400);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a few of the server's looks
  EXPECT_EQ(b->Count("Game.OnFinish"), 0u);
  Advance(200);
  const PeerJson finish = b->Wait("Game.OnFinish");
  EXPECT_EQ(finish["result"], 3);
  EXPECT_EQ(finish["winner"], 0);
  ASSERT_TRUE(PumpFrames([&] { return !scoreChanges.empty(); }));
  EXPECT_EQ(Chess().Result, GameResult::Timeout);
}

TEST_F(StandInGameTest, GivingUpAndADrawAgreedEndTheGame) {
  auto b = SeatTwo();
  EXPECT_TRUE(b->Ask("Game.GiveUp").ok);
  EXPECT_EQ(b->Wait("Game.OnFinish")["winner"], 0);
  // The next game at the same desk: both ready again, then a draw agreed.
  EXPECT_TRUE(b->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  EXPECT_TRUE(PlayerA().Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  b->Wait("Desk.OnStart", 2);
  EXPECT_TRUE(PlayerA().Ask("Game.RequestDraw").ok);
  b->Wait("Game.OnRequestDraw");
  EXPECT_TRUE(b->Ask("Game.ConfirmDraw", {{"agree", true}}).ok);
  const PeerJson finish = b->Wait("Game.OnFinish", 2);
  EXPECT_EQ(finish["result"], 2);
  EXPECT_EQ(finish["winner"], -1);
  EXPECT_EQ(finish["scoreChange"], PeerJson::parse("[0, 0]"));
  // Two tickets, one stake lost by B.
  EXPECT_EQ(Account(b->id).Coin, 50000 - 2 * 300 - 6000);
}

// A ranked desk refuses black's double three.
TEST_F(StandInGameTest, ARankedDeskRefusesBlacksForbiddenPoint) {
  auto black = Peer("device-black");
  auto white = Peer("device-white");
  ASSERT_TRUE(black->Ask("Desk.Join", {{"mode", 0}}).ok);
  ASSERT_TRUE(white->Ask("Desk.Join", {{"mode", 0}}).ok);
  ASSERT_TRUE(black->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  ASSERT_TRUE(white->Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  ASSERT_EQ(black->Wait("Desk.OnStart")["side"], 0);
  const int blacks[] = {Mv(5, 7), Mv(6, 7), Mv(7, 5), Mv(7, 6)};
  const int whites[] = {Mv(0, 0), Mv(0, 2), Mv(0, 4), Mv(0, 6)};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(black->Ask("Game.AddMove", {{"mv", blacks[i]}}).ok);
    ASSERT_TRUE(white->Ask("Game.AddMove", {{"mv", whites[i]}}).ok);
  }
  EXPECT_EQ(black->Ask("Game.AddMove", {{"mv", Mv(7, 7)}}).error, "禁手");
  EXPECT_EQ(black->Ask("Game.AddMove", {{"mv", Mv(15, 0)}}).error, "落子无效");
  // Black moves again elsewhere.
  EXPECT_TRUE(black->Ask("Game.AddMove", {{"mv", Mv(10, 10)}}).ok);
  EXPECT_EQ(white->Wait("Game.OnAddMove", 5)["mv"], Mv(10, 10));
}

class StandInRobotTest : public StandInTest {
 protected:
  StandIn::ServerOptions Options() override {
    StandIn::ServerOptions options = StandInTest::Options();
    options.RobotWaitMs = 2000;
    return options;
  }
};

TEST_F(StandInRobotTest, ALonePlayerGetsARobotThatAnswersWithTheComputersStones) {
  StandInPeer& a = PlayerA();
  const auto joined = a.Ask("Desk.Join", {{"mode", 0}});
  ASSERT_TRUE(joined.ok) << joined.error;
  OpenDesk(joined.result);
  Advance(2000);
  const PeerJson robot = a.Wait("Desk.OnPlayerJoin")["player"];
  EXPECT_TRUE(robot["robot"].get<bool>());
  EXPECT_LT(robot["id"].get<int>(), 0);
  EXPECT_EQ(a.Wait("Desk.OnPlayerChangeReady")["ready"], true);
  ASSERT_TRUE(a.Ask("Desk.ChangeReady", {{"ready", true}}).ok);
  StartAsScreen(a.Wait("Desk.OnStart"));
  ASSERT_EQ(CChess::gameInfo->MySide, 0);

  // Each of A's stones is answered on A's board by a white stone on a free point.
  const int line[][2] = {{7, 7}, {3, 3}, {11, 11}, {3, 11}};
  for (int i = 0; i < 4; ++i) {
    if (Chess().Pos->PieceBoard[line[i][0]][line[i][1]] != 0) continue;
    Chess().OnBoardClick(line[i][0], line[i][1], false);
    ASSERT_TRUE(PumpFrames([&] { return Chess().TotalMoves() % 2 == 0 && Chess().NowSide() == 0; })) << i;
  }
  EXPECT_GE(Chess().TotalMoves(), 6);
  int whites = 0;
  for (const auto& column : Chess().Pos->PieceBoard)
    for (int cell : column) whites += cell == -1;
  EXPECT_EQ(whites, Chess().TotalMoves() / 2);

  // The robot lets a stone go back at once and plays on; it refuses a draw.
  ARequest("Game.RequestUndo");
  ASSERT_TRUE(PumpFrames([&] { return Chess().TotalMoves() % 2 == 0 && !Chess().Busy && log.back() == "Undo"; }));
  ARequest("Game.RequestDraw");
  ASSERT_TRUE(PumpFrames([&] { return screen.top.chats == std::vector<int>{13}; }));

  ARequest("Game.GiveUp");
  ASSERT_TRUE(PumpFrames([&] { return !scoreChanges.empty(); }));
  EXPECT_EQ(Chess().Result, GameResult::GiveUp);
  EXPECT_EQ(Chess().WinSide, 1);
  EXPECT_EQ(scoreChanges, (std::vector<std::vector<int>>{{-20, 20}}));
  EXPECT_EQ(Account(a.id).RScore, 980);
}

}  // namespace
}  // namespace Gomoku::Test
