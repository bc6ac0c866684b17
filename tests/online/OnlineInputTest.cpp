// The server's "Game" calls with values that fail their checks: each is
// logged as a failed call, gets no answer and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/online/OnlineMatchFixture.h"

namespace Gomoku::Test {
namespace {

struct BadCall {
  const char* action;
  const char* param;
};

constexpr BadCall kBadCalls[] = {
    {"Game.OnAddMove", R"({"mv": 3847, "timeUsed": 5})"},   // x 15
    {"Game.OnAddMove", R"({"mv": 1807, "timeUsed": 5})"},   // y 15
    {"Game.OnAddMove", R"({"mv": -1, "timeUsed": 5})"},
    {"Game.OnAddMove", R"({"mv": 65543, "timeUsed": 5})"},  // x 256
    {"Game.OnAddMove", R"({"mv": "2056", "timeUsed": 5})"},
    {"Game.OnAddMove", R"({"mv": 2056})"},
    {"Game.OnAddMove", R"({"mv": 4294969352, "timeUsed": 5})"},  // 2056 in its low 32 bits
    {"Game.OnUndo", R"({"side": 2})"},
    {"Game.OnUndo", R"({"side": -1})"},
    {"Game.OnUndo", R"({"side": 4294967297})"},
    {"Game.OnUndo", R"({})"},
    {"Game.OnFinish", R"({"result": 7, "winner": 0, "scoreChange": []})"},
    {"Game.OnFinish", R"({"result": -1, "winner": 0, "scoreChange": []})"},
    {"Game.OnFinish", R"({"result": 1, "winner": 2, "scoreChange": []})"},
    {"Game.OnFinish", R"({"result": 1, "winner": -2, "scoreChange": []})"},
    {"Game.OnFinish", R"({"result": 1, "winner": 0, "scoreChange": [3, "x"]})"},
    {"Game.OnFinish", R"({"result": 1, "winner": 0, "scoreChange": {}})"},
    {"Game.OnFinish", R"({"result": 1, "winner": 0})"},
    {"Game.RequestAIMove", R"({"side": 2, "depth": 3})"},
    {"Game.RequestAIMove", R"({"side": -1, "depth": 3})"},
    {"Game.RequestAIMove", R"({"side": 0})"},
};

// What any of the calls could touch.
struct MatchState {
  explicit MatchState(CChess& chess)
      : moves(chess.Pos->mvList), board(chess.Pos->PieceBoard), aiBoard(chess.Pos->Ai->chessBoard),
        state(chess.State), result(chess.Result), winSide(chess.WinSide),
        used{chess.Players[0].Timer.TotalTimeUsed, chess.Players[1].Timer.TotalTimeUsed},
        start{chess.Players[0].Timer.StepStart, chess.Players[1].Timer.StepStart} {}
  bool operator==(const MatchState&) const = default;

  std::vector<int> moves;
  BoardGrid board;
  BoardGrid aiBoard;
  GameState state;
  GameResult result;
  int winSide;
  int64_t used[2];
  int64_t start[2];
};

TEST_F(OnlineLinkTest, CallsWithBadValuesChangeNothingAndGetNoAnswer) {
  Join(R"({"id": 8, "state": 2, "mode": 1, "watcher": 0,
           "myPlayer": {"side": 0, "timeUsed": 30, "stepUsed": 2000}, "oppPlayer": {"side": 1, "timeUsed": 40},
           "moveList": [1799, 1800]})");
  const MatchState before(Chess());
  const size_t events = log.size();
  for (const BadCall& call : kBadCalls) {
    SCOPED_TRACE(std::string(call.action) + " " + call.param);
    logLines.Clear();
    const int id = ServerCall("Req", call.action, call.param);
    // Calls are served in order: once a later one is answered, the bad one was handled.
    const auto probe = Ask("Game.RequestAIMove", R"({"side": 1, "depth": 3})");
    EXPECT_EQ(probe["E"].OptString(), "C_CHESS_REQUESTAI_MOVE");
    EXPECT_TRUE(Replies(id).empty());
    EXPECT_TRUE(logLines.Has(Engine::LogLevel::Error, "RPC处理发生异常"));
    EXPECT_TRUE(MatchState(Chess()) == before);
    EXPECT_EQ(log.size(), events);
    EXPECT_TRUE(scoreChanges.empty());
    EXPECT_TRUE(dialog.asked.empty());
  }
  EXPECT_TRUE(Link().IsConnected());
}

// Our stone is answered with a bad reply, then refused with a desk that fails
// its checks: each is logged, and the board stays as the stone left it.
TEST_F(OnlineLinkTest, BadRepliesToOurRequestsAreLoggedAndChangeNothing) {
  Join(R"({"id": 8, "state": 2, "mode": 1, "watcher": 0, "myPlayer": {"side": 0}, "moveList": []})");
  server.Answer("Game.AddMove", R"({"used": 3})");
  Chess().OnBoardClick(7, 7, false);
  const int64_t used = Clock(0).TotalTimeUsed;
  ASSERT_TRUE(Pump([&] { return logLines.Contains(Engine::LogLevel::Error, "carries no time used"); }));
  EXPECT_EQ(Clock(0).TotalTimeUsed, used);

  ServerPush("Game.OnAddMove", R"({"mv": 1800, "timeUsed": 2})", [&] { return Chess().TotalMoves() == 2; });
  server.AnswerError("Game.AddMove", "落子无效");
  server.Answer("Desk.Resume", R"({"id": 8, "state": 2, "mode": 1, "watcher": 0, "myPlayer": {"side": 0},
                                  "moveList": [1799, 3840]})");
  Chess().OnBoardClick(8, 8, false);
  ASSERT_TRUE(Pump([&] { return logLines.Contains(Engine::LogLevel::Error, "the desk could not be read"); }));
  EXPECT_TRUE(black.fades.empty());
  EXPECT_EQ(screen.refreshes, 1);
  EXPECT_EQ(Chess().TotalMoves(), 3);
}

}  // namespace
}  // namespace Gomoku::Test
