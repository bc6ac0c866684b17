// The controller's side of an online match that the board and the local
// road share: the log-in gate, the stone sent to the server, the ranked
// refusal of a forbidden stone, fresh starts and resumes, the match screen's
// hooks.
#include <gtest/gtest.h>

#include "core/DeskInfo.h"
#include "engine/Log.h"
#include "framework/json/JObject.h"
#include "tests/core/MatchFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;

// Builds the desk as the server would describe it. The rooms differ in their mode alone; the
// client sits on side 0.
std::shared_ptr<DeskInfo> Desk(OnlineGameMode mode) {
  return std::make_shared<DeskInfo>(JObject::Parse(R"({"id": 9, "state": 2, "mode": )" +
                                                   std::to_string(static_cast<int>(mode)) +
                                                   R"(, "watcher": 0, "myPlayer": {"id": 5, "side": 0}})"));
}

class OnlineMatchTest : public MatchTest {
 protected:
  // Logs the fake client in and leaves side 0 to the local player. Depth -1 on side 1 marks a
  // player whose stones come from outside, so no computer answers for white.
  std::shared_ptr<GameInfo> Online(OnlineGameMode mode) {
    client.network.isLogin = true;
    auto info = GameInfo::OnlinePvp(mode);
    info->deskInfo = Desk(mode);
    info->AiDepth0 = 0;
    info->AiDepth1 = -1;
    return info;
  }
  // Looks at the board's direct children only, which is where the start effect is expected.
  int Children(const char* name) const {
    int n = 0;
    for (int i = 0; i < board_->transform()->ChildCount(); ++i)
      n += board_->transform()->GetChild(i)->gameObject()->Name() == name ? 1 : 0;
    return n;
  }
  // Black plays locally, white comes from the server.
  void Exchange(std::initializer_list<std::pair<int, int>> points) {
    bool black = true;
    for (const auto& [x, y] : points) {
      // The third argument is true for a stone from the server, so the colours alternate strictly,
      // with black first.
      Chess().OnBoardClick(x, y, !black);
      black = !black;
    }
  }
};

TEST_F(OnlineMatchTest, NotLoggedInTheStoneIsRefusedWithATip) {
  auto info = Online(OnlineGameMode::Normal0);
  // Has to follow Online, which logs the client in.
  client.network.isLogin = false;
  // An empty list is not the same as none: it resumes a match without stones and so skips the
  // fresh start.
  Start(info, std::vector<int>{});
  Chess().OnBoardClick(7, 7, false);
  EXPECT_EQ(tip.texts, std::vector<std::string>{"C_CHESS_ON_BOARD_CLICK"});
  EXPECT_EQ(Chess().TotalMoves(), 0);
  // The refusal comes before anything is sent, and the board stays empty as well.
  EXPECT_TRUE(client.network.calls.empty());
}

TEST_F(OnlineMatchTest, OwnStonesGoToTheServerAndTheServerEndsTheMatch) {
  Start(Online(OnlineGameMode::Normal5), std::vector<int>{});
  Exchange({{3, 7}, {0, 0}, {4, 7}, {0, 1}, {5, 7}, {0, 2}, {6, 7}, {0, 3}, {7, 7}});
  // Nine stones were placed but five requests went out: white's came from the server and are not
  // sent back.
  ASSERT_EQ(client.network.calls.size(), 5u);
  const auto& first = client.network.calls.front();
  EXPECT_EQ(first.action, "Game.AddMove");
  EXPECT_FALSE(first.block);
  // The move code of (3, 7), 775. This first request reports result 0, while the one for the
  // winning stone carries Mate.
  EXPECT_EQ(first.param["mv"].AsInt(), 3 * 256 + 7);
  EXPECT_EQ(first.param["result"].AsInt(), 0);
  EXPECT_EQ(first.param["v"].AsInt(), 1);
  EXPECT_EQ(client.network.calls.back().param["result"].AsInt(), static_cast<int>(GameResult::Mate));
  EXPECT_EQ(Chess().State, GameState::End);
  EXPECT_EQ(Chess().WinSide, 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "GameEnd"), 0);  // the server's OnFinish raises it
}

TEST_F(OnlineMatchTest, ARankedRoomTakesAForbiddenStoneBack) {
  Start(Online(OnlineGameMode::Rank), std::vector<int>{});
  // Black's ninth stone closes two open threes, along row 7 and column 7.
  Exchange({{5, 7}, {0, 0}, {6, 7}, {0, 14}, {7, 5}, {14, 0}, {7, 6}, {14, 14}, {7, 7}});
  EXPECT_EQ(tip.texts.back(), "RANK_FORBIDDEN");
  EXPECT_EQ(Chess().TotalMoves(), 8);
  EXPECT_EQ(Chess().Pos->PieceBoard[7][7], 0);
  // The stone must leave the computer's copy of the board too, and the forbidden flag has to be
  // cleared with it.
  EXPECT_EQ(Chess().Pos->Ai->chessBoard[7][7], 0);
  EXPECT_FALSE(Chess().Pos->IsForbidden);
  EXPECT_EQ(Chess().NowSide(), 0);
  // One request for each of black's accepted stones; the refused one was not sent.
  EXPECT_EQ(client.network.calls.size(), 4u);
  EXPECT_EQ(Chess().State, GameState::Playing);
  // Black is still to move and can place a stone elsewhere.
  Chess().OnBoardClick(10, 10, false);
  EXPECT_EQ(Chess().TotalMoves(), 9);
}

TEST_F(OnlineMatchTest, AStoneWhoseSendingThrowsLeavesTheControllerFree) {
  Start(Online(OnlineGameMode::Normal0), std::vector<int>{});
  client.network.failReq = true;
  // The failure passes through OnBoardClick to its caller, so Busy has to be released on the way
  // out, or later calls would be turned away.
  EXPECT_THROW(Chess().OnBoardClick(7, 7, false), std::runtime_error);
  EXPECT_FALSE(Chess().Busy);
  client.network.failReq = false;
  Engine::LogCapture capture;
  // The undo goes through, which shows that the controller is free, and it leaves no stone behind.
  Chess().UndoMove(0);
  EXPECT_FALSE(capture.Has(Engine::LogLevel::Info, "Cant Undo"));
  EXPECT_EQ(Chess().TotalMoves(), 0);
}

TEST_F(OnlineMatchTest, AFreshStartCelebratesAndAResumeReplaysQuietly) {
  FakeGameBoard screen;
  Start(Online(OnlineGameMode::Normal0));  // no list: a fresh start
  EXPECT_EQ(Children("FxStart"), 1);
  EXPECT_EQ(audio.sfx.played, std::vector<std::string>{"Sound/Start"});
  EXPECT_EQ(tip.texts, std::vector<std::string>{"FIRST_HAND_TIP"});

  audio.sfx.played.clear();
  tip.texts.clear();
  log.clear();
  const std::vector<int> moves = {7 * 256 + 7, 8 * 256 + 8, 9 * 256 + 9};
  Start(Online(OnlineGameMode::Normal0), moves);
  // Still the one effect from the fresh start above; the resume adds none.
  EXPECT_EQ(Children("FxStart"), 1);
  EXPECT_EQ(Chess().Pos->mvList, moves);
  EXPECT_EQ(audio.sfx.played, std::vector<std::string>(3, "Sound/Click"));
  // In a resume the old stones are replayed before Start is raised, the reverse of a match played
  // from its beginning.
  EXPECT_EQ(log, (std::vector<std::string>{"Move", "Move", "Move", "Start"}));
  EXPECT_TRUE(tip.texts.empty());
  // Replayed stones came from the server's list and must not be sent to it again.
  EXPECT_TRUE(client.network.calls.empty());
}

TEST_F(OnlineMatchTest, TheMatchScreensHooksAreUsedOnlyWhileItIsOpen) {
  Start(Online(OnlineGameMode::Friend), std::vector<int>{});
  Chess().OnBoardClick(7, 7, false);  // no screen: nothing to call, nothing breaks
  EXPECT_EQ(Chess().DeskMode(), OnlineGameMode::Friend);

  // From here on the match screen counts as open, and its desk decides the mode: Normal20 wins
  // over the match's own Friend.
  FakeGameBoard screen;
  screen.desk = Desk(OnlineGameMode::Normal20);
  int firstSteps = 0;
  screen.eventState.firstStep = [&] { ++firstSteps; };
  EXPECT_EQ(Chess().DeskMode(), OnlineGameMode::Normal20);
  Start(Online(OnlineGameMode::Friend), std::vector<int>{});
  Chess().OnBoardClick(7, 7, false);
  Chess().OnBoardClick(8, 8, true);
  // Two stones give one call. The stone played before the screen existed is not made up for later.
  EXPECT_EQ(firstSteps, 1);
}

}  // namespace
}  // namespace Gomoku::Test
