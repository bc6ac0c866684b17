// Online matches on the match controller, played through the real link
// against the fake game server.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/CChessUtil.h"
#include "engine/Object.h"
#include "tests/online/OnlineMatchFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;

int Mv(int x, int y) { return CChessUtil::DROP_MV(x, y); }

// We hold black in a Normal0 room; (7,7) and (7,8) are on the board and black is to move.
constexpr std::string_view kJoinDesk = R"({"id": 8, "state": 2, "mode": 1, "watcher": 0,
  "myPlayer": {"id": 1, "name": "me", "side": 0, "timeUsed": 30, "stepUsed": 2000},
  "oppPlayer": {"id": 2, "name": "opp", "side": 1, "timeUsed": 40, "stepUsed": 0},
  "moveList": [1799, 1800]})";

// The server's desk after our refused stone: four stones, our clock at 50 s.
constexpr std::string_view kResumeDesk = R"({"id": 8, "state": 2, "mode": 1, "watcher": 0,
  "myPlayer": {"id": 1, "side": 0, "timeUsed": 50, "stepUsed": 1000},
  "oppPlayer": {"id": 2, "side": 1, "timeUsed": 45, "stepUsed": 0},
  "moveList": [1799, 1800, 2056, 1542]})";

using Stats = std::vector<FakeAnalytcsModule::Event>;

FakeAnalytcsModule::Event Normal0(const char* id) { return {id, {{"模式", "Normal0"}}}; }

TEST_F(OnlineLinkTest, AWholeMatchThroughTheLink) {
  Join(kJoinDesk);
  ASSERT_EQ(Chess().TotalMoves(), 2);
  EXPECT_EQ(Chess().NowSide(), 0);
  EXPECT_EQ(Clock(0).TotalTimeUsed, 30);
  EXPECT_TRUE(Clock(0).IsRunning());
  EXPECT_EQ(Clock(1).TotalTimeUsed, 40);
  EXPECT_FALSE(Clock(1).IsRunning());

  // Our stone: sent with its judged result, the reply's time used stops our clock.
  server.Answer("Game.AddMove", R"({"timeUsed": 33})");
  Chess().OnBoardClick(8, 8, false);
  ASSERT_TRUE(Pump([&] { return Clock(0).TotalTimeUsed == 33; }));
  ASSERT_EQ(Sent("Req", "Game.AddMove").size(), 1u);
  EXPECT_EQ(Sent("Req", "Game.AddMove")[0]["P"].ToString(), R"({"mv":2056,"result":0,"v":1})");
  EXPECT_FALSE(Clock(0).IsRunning());
  EXPECT_TRUE(Clock(1).IsRunning());

  // Their stone: the mover's clock from the server, then ours runs.
  ServerPush("Game.OnAddMove", R"({"mv": 1542, "timeUsed": 45})", [&] { return Chess().TotalMoves() == 4; });
  EXPECT_EQ(Chess().Pos->PieceBoard[6][6], -1);
  EXPECT_EQ(Clock(1).TotalTimeUsed, 45);
  EXPECT_FALSE(Clock(1).IsRunning());
  EXPECT_TRUE(Clock(0).IsRunning());

  // A refused stone: the desk comes back from the server behind the black fade.
  server.AnswerError("Game.AddMove", "落子无效");
  server.Answer("Desk.Resume", std::string(kResumeDesk));
  Chess().OnBoardClick(9, 9, false);
  ASSERT_TRUE(Pump([&] { return !black.fades.empty(); }));
  EXPECT_EQ(tip.texts.back(), "落子无效");
  ASSERT_EQ(Sent("Req", "Desk.Resume").size(), 1u);
  EXPECT_TRUE(Sent("Req", "Desk.Resume")[0]["P"].IsNone());
  EXPECT_TRUE(Online().linkNetwork.calls.back().block);
  EXPECT_FLOAT_EQ(black.fades[0].duration, 0.6f);
  EXPECT_EQ(Chess().TotalMoves(), 5);  // unchanged until the screen is black
  black.fades[0].onFadeOut();
  EXPECT_EQ(screen.refreshes, 2);
  EXPECT_EQ(Chess().Pos->mvList, (std::vector<int>{1799, 1800, 2056, 1542}));
  EXPECT_EQ(Chess().Pos->PieceBoard[9][9], 0);
  EXPECT_EQ(LiveStones(), 4);
  EXPECT_EQ(Clock(0).TotalTimeUsed, 50);
  EXPECT_TRUE(Clock(0).IsRunning());

  // The opponent asks to take his stone back; we agree, the server undoes it.
  server.Answer("Game.ConfirmUndo", "{}");
  ServerPush("Game.OnRequestUndo", "{}", [&] { return dialog.asked.size() == 1; });
  EXPECT_EQ(dialog.asked[0].content, "C_CHESS_ON_REQUEST_UNDO");
  EXPECT_EQ(dialog.asked[0].confirmText, "C_CHESS_ON_REQUEST_UNDO_1");
  EXPECT_EQ(dialog.asked[0].cancelText, "C_CHESS_ON_REQUEST_UNDO_2");
  dialog.asked[0].confirmAction();
  ASSERT_TRUE(WaitSent("Req", "Game.ConfirmUndo", 1));
  EXPECT_EQ(Sent("Req", "Game.ConfirmUndo")[0]["P"].ToString(), R"({"agree":true})");
  ServerPush("Game.OnUndo", R"({"side": 1})", [&] { return Chess().TotalMoves() == 3; });
  EXPECT_EQ(Chess().NowSide(), 1);
  EXPECT_TRUE(Clock(1).IsRunning());
  EXPECT_FALSE(Clock(0).IsRunning());

  // He offers a draw; we refuse.
  server.Answer("Game.ConfirmDraw", "{}");
  ServerPush("Game.OnRequestDraw", "{}", [&] { return dialog.asked.size() == 2; });
  EXPECT_EQ(dialog.asked[1].content, "C_CHESS_ON_REQUEST_DRAW");
  EXPECT_EQ(dialog.asked[1].confirmText, "C_CHESS_ON_REQUEST_UNDO_1");
  dialog.asked[1].cancelAction();
  ASSERT_TRUE(WaitSent("Req", "Game.ConfirmDraw", 1));
  EXPECT_EQ(Sent("Req", "Game.ConfirmDraw")[0]["P"].ToString(), R"({"agree":false})");
  EXPECT_EQ(Online().analytics.events,
            (Stats{Normal0("联机对战_收到悔棋"), Normal0("联机对战_同意悔棋"), Normal0("联机对战_收到和棋"),
                   Normal0("联机对战_拒绝和棋")}));

  // Our own undo and draw offers are refused.
  ServerPush("Game.OnRejectUndo", "{}", [&] { return screen.top.chats.size() == 1; });
  ServerPush("Game.OnRejectDraw", "{}", [&] { return screen.top.chats.size() == 2; });
  EXPECT_EQ(screen.top.chats, (std::vector<int>{12, 13}));
  EXPECT_EQ(tip.texts.back(), "C_CHESS_ON_REJECT_DRAW");
  EXPECT_EQ(tip.texts[tip.texts.size() - 2], "C_CHESS_ON_REJECT_UNDO");

  // The server has the computer play white's seat: the trial leaves the
  // position as it was, then the chosen stone comes back as a remote stone.
  const BoardGrid board = Chess().Pos->PieceBoard;
  const JObject answer = Ask("Game.RequestAIMove", R"({"side": 1, "depth": 3})");
  ASSERT_TRUE(answer["E"].IsNone()) << answer.ToString();
  const int mv = answer["P"]["mv"].AsInt();
  EXPECT_EQ(answer["P"]["result"].AsInt(), 0);
  EXPECT_EQ(board[mv >> 8][mv & 255], 0);
  EXPECT_EQ(Chess().Pos->PieceBoard, board);
  EXPECT_EQ(Chess().TotalMoves(), 3);
  ServerPush("Game.OnAddMove", R"({"mv": )" + std::to_string(mv) + R"(, "timeUsed": 47})",
             [&] { return Chess().TotalMoves() == 4; });
  EXPECT_EQ(Chess().Pos->PieceBoard[mv >> 8][mv & 255], -1);

  // The server ends the match: a give-up by white.
  ServerPush("Game.OnFinish", R"({"result": 4, "winner": 0, "scoreChange": [12, -12]})",
             [&] { return Chess().State == GameState::End; });
  EXPECT_EQ(Chess().Result, GameResult::GiveUp);
  EXPECT_EQ(Chess().WinSide, 0);
  EXPECT_EQ(scoreChanges, (std::vector<std::vector<int>>{{12, -12}}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "GameEnd(1)"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "GameEnd"), 0);
}

TEST_F(OnlineLinkTest, TheComputersTrialForTheSideToMoveIsJudgedAndTakenBack) {
  // Black has four in a row on column 7 and is to move; we hold black.
  Join(R"({"id": 3, "state": 2, "mode": 0, "watcher": 0, "myPlayer": {"side": 0}, "oppPlayer": {"side": 1},
           "moveList": [1795, 0, 1796, 2, 1797, 4, 1798]})");
  ASSERT_EQ(Chess().NowSide(), 1);
  ServerPush("Game.OnAddMove", R"({"mv": 6, "timeUsed": 3})", [&] { return Chess().TotalMoves() == 8; });
  const BoardGrid board = Chess().Pos->PieceBoard;
  const BoardGrid aiBoard = Chess().Pos->Ai->chessBoard;
  const size_t aiLog = Chess().Pos->Ai->log.size();

  const JObject answer = Ask("Game.RequestAIMove", R"({"side": 0, "depth": 5})");
  ASSERT_TRUE(answer["E"].IsNone()) << answer.ToString();
  const int mv = answer["P"]["mv"].AsInt();
  EXPECT_TRUE(mv == Mv(7, 2) || mv == Mv(7, 7)) << mv;
  EXPECT_EQ(answer["P"]["result"].AsInt(), static_cast<int>(GameResult::Mate));
  EXPECT_FALSE(Chess().Pos->Win);
  EXPECT_TRUE(Chess().Pos->WinPieces.empty());
  EXPECT_FALSE(Chess().Pos->IsForbidden);
  EXPECT_EQ(Chess().Pos->PieceBoard, board);
  EXPECT_EQ(Chess().Pos->Ai->chessBoard, aiBoard);
  EXPECT_EQ(Chess().Pos->Ai->log.size(), aiLog);
  EXPECT_EQ(Chess().Pos->Ai->aiType, AI::PlayerType::Type_White);

  // Asked for the side that is not to move: the error, and nothing moves.
  const JObject refused = Ask("Game.RequestAIMove", R"({"side": 1, "depth": 5})");
  EXPECT_EQ(refused["E"].AsString(), "C_CHESS_REQUESTAI_MOVE");
  EXPECT_TRUE(refused["P"].IsNone());
  EXPECT_EQ(Chess().Pos->PieceBoard, board);

  // Only the server's stone makes the five.
  ServerPush("Game.OnAddMove", R"({"mv": )" + std::to_string(mv) + R"(, "timeUsed": 9})",
             [&] { return Chess().TotalMoves() == 9; });
  EXPECT_TRUE(Chess().Pos->Win);
  EXPECT_EQ(Chess().State, GameState::End);
  EXPECT_TRUE(scoreChanges.empty());  // online, only the server ends the match
}

TEST_F(OnlineLinkTest, TheServersEndTakesItsDefaults) {
  Join(kJoinDesk);
  ServerPush("Game.OnFinish", R"({"result": 2, "scoreChange": []})", [&] { return Chess().State == GameState::End; });
  EXPECT_EQ(Chess().Result, GameResult::Draw);
  EXPECT_EQ(Chess().WinSide, -1);
  EXPECT_EQ(scoreChanges, (std::vector<std::vector<int>>{{}}));
  EXPECT_EQ(Chess().TotalMoves(), 2);
}

TEST_F(OnlineLinkTest, ARemoteStoneOnATakenPointOnlySetsTheClock) {
  Join(R"({"id": 8, "state": 2, "mode": 1, "watcher": 0, "myPlayer": {"side": 1}, "oppPlayer": {"side": 0},
           "moveList": []})");
  ServerPush("Game.OnAddMove", R"({"mv": 1799, "timeUsed": 4})", [&] { return Chess().TotalMoves() == 1; });
  Chess().OnBoardClick(7, 8, false);  // white's turn is ours; the reply never comes
  ASSERT_EQ(Chess().TotalMoves(), 2);
  ServerPush("Game.OnAddMove", R"({"mv": 1799, "timeUsed": 9})", [&] { return Clock(0).TotalTimeUsed == 9; });
  EXPECT_EQ(Chess().TotalMoves(), 2);
  EXPECT_EQ(LiveStones(), 2);
  EXPECT_EQ(Chess().NowSide(), 0);
}

TEST_F(OnlineLinkTest, AFailureTheLinkMadeNeverResumesTheDesk) {
  Join(kJoinDesk);
  server.Answer("Desk.Resume", std::string(kResumeDesk));
  Chess().OnBoardClick(8, 8, false);  // the server keeps its answer
  const int64_t used = Clock(0).TotalTimeUsed;
  ASSERT_TRUE(WaitSent("Req", "Game.AddMove", 1));
  now += OriPlugin::RPC::WsClient::REQ_TIMEOUT;
  ASSERT_TRUE(Pump([&] { return !tip.texts.empty() && tip.texts.back() == "request_timeout"; }));
  // Calls leave in order: a resume would have gone out before this one.
  server.Answer("Game.ConfirmDraw", "{}");
  bool answered = false;
  Online().linkNetwork.Req("Game.ConfirmDraw", JObject(), false, [&](const auto&) { answered = true; });
  ASSERT_TRUE(Pump([&] { return answered; }));
  EXPECT_TRUE(Sent("Req", "Desk.Resume").empty());
  EXPECT_TRUE(black.fades.empty());
  EXPECT_EQ(Chess().TotalMoves(), 3);
  EXPECT_EQ(Clock(0).TotalTimeUsed, used);
}

TEST_F(OnlineLinkTest, AReplyAfterTheBoardClosedIsDropped) {
  Join(kJoinDesk);
  Chess().OnBoardClick(8, 8, false);
  ASSERT_TRUE(WaitSent("Req", "Game.AddMove", 1));
  const int id = FakeGameServer::IdOf(server.FramesOfKind("Req").back());
  Link().Router.Remove("Game");
  Engine::Object::Destroy(board_);
  Engine::Runtime::Tick(0.02f);
  server.Send(server.Connections(), FakeGameServer::RespError(id, "落子无效"));
  ASSERT_TRUE(Pump([&] { return !tip.texts.empty() && tip.texts.back() == "落子无效"; }));
  Engine::Runtime::Tick(0.02f);
  EXPECT_TRUE(Sent("Req", "Desk.Resume").empty());
}

}  // namespace
}  // namespace Gomoku::Test
