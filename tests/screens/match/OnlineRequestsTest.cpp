// Undo and draw questions on a running online desk: asked from the game
// screen's own buttons and answered by the opponent, or asked by the
// opponent and answered in the screen's question; what goes back on the
// board, the badges and counters, the refusal bubbles and a drawn result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/DrawLimitNum.h"
#include "screens/match/OnlineGameOverDialog.h"
#include "screens/match/UndoBtn.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/RedPoint.h"
#include "tests/screens/match/OnlineDeskFixture.h"
#include "tests/screens/shell/ScreenProbes.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;

// Stones three points apart: no line of them ever holds three, so nothing
// wins or is forbidden.
constexpr int kPoints[][2] = {{7, 7},  {4, 4},  {10, 10}, {4, 10}, {10, 4}, {7, 4},  {7, 10}, {4, 7},  {10, 7},
                              {1, 1},  {13, 13}, {1, 13}, {13, 1}, {1, 7},  {7, 1},  {13, 7}, {7, 13}, {1, 4},
                              {4, 1},  {13, 4}, {4, 13}, {10, 1}, {1, 10}, {13, 10}, {10, 13}};

class OnlineRequestsTest : public OnlineDeskTest {
 protected:
  // Stones until at least that many stand and the turn is as asked.
  void PlayUntil(size_t moves, bool myTurn) {
    while (static_cast<size_t>(Chess().TotalMoves()) < moves || MyTurn() != myTurn) {
      ASSERT_LT(next_, std::size(kPoints));
      Stone(kPoints[next_][0], kPoints[next_][1]);
      ++next_;
    }
  }
  size_t ServerMoves() {
    size_t moves = 0;
    server->Inspect([&](StandIn::World& world) {
      moves = world.seating.SeatOf(*world.accounts.Find(MyId())).desk->Judge.Moves().size();
    });
    return moves;
  }

  // The question on top of the stack, once it shows.
  Shell::CommonDialog* Question() {
    Shell::CommonDialog* found = nullptr;
    EXPECT_TRUE(Pump([&] {
      const auto group = Shell::ModMenu::Ins()->TopGroup();
      for (const auto& item : group ? group->Items() : std::vector<OriUI::UIItem>{})
        if (auto* dialog = item.Instance()->GetComponent<Shell::CommonDialog>()) found = dialog;
      return found != nullptr;
    }));
    return found;
  }
  static std::string T(const char* key) { return LocalizedUtil::t(key); }

  Match::UndoBtn& Undo() const { return *Screen()->gameObject()->GetComponentInChildren<Match::UndoBtn>(); }
  // The buttons as the template binds them.
  Engine::Button& UndoButton() const { return *Undo().gameObject()->GetComponent<Engine::Button>(); }
  static Engine::Button& DrawButton() { return *Match::DrawLimitNum::Ins()->gameObject()->GetComponent<Engine::Button>(); }
  // The undo badge's number, empty while it is hidden.
  std::string UndoBadge() const {
    const Shell::RedPoint& badge = *Undo().redPoint;
    return badge.gameObject()->ActiveSelf() ? badge.text->text() : "";
  }
  // The refusal shows as the opponent's line over his card.
  bool TopSays(const char* chatKey) const {
    return Top().chatMsgNode->ActiveSelf() && Top().chatText->text() == T(chatKey);
  }

 private:
  size_t next_ = 0;
};

TEST_F(OnlineRequestsTest, TheScreensUndoRefusedTakesNothingBackAndAcceptedTakesTheAskersStones) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  PlayUntil(1, false);
  EXPECT_EQ(UndoBadge(), "3");
  EXPECT_FALSE(UndoButton().Interactable());  // no stone of his answered yet
  PlayUntil(2, true);
  EXPECT_TRUE(UndoButton().Interactable());

  const struct {
    bool myTurn;  // asked after the opponent's answer (two stones go) or after the own stone (one)
    bool agree;
    int back;
    const char* badge;
  } asks[] = {{true, false, 0, "2"}, {true, true, 2, "1"}, {false, true, 1, ""}};
  size_t asked = 0;
  for (const auto& ask : asks) {
    SCOPED_TRACE(::testing::Message() << "ask " << asked + 1);
    PlayUntil(4, ask.myTurn);
    const int before = Chess().TotalMoves();
    const size_t undosSeen = peer->Count("Game.OnUndo");
    UndoButton().onClick.Invoke();
    Shell::CommonDialog* question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->ContentText->text(), T("MakeSure_undoGame"));
    question->BtnConfirm->onClick.Invoke();
    // Counted once the server has the question, before the opponent answers.
    ASSERT_TRUE(Pump([&] { return UndoBadge() == ask.badge; })) << UndoBadge();
    EXPECT_EQ(Tip(), T("UNDO_BTN_ON_CLICK"));

    peer->Wait("Game.OnRequestUndo", ++asked);
    ASSERT_TRUE(peer->Ask("Game.ConfirmUndo", {{"agree", ask.agree}}).ok);
    if (ask.agree) {
      ASSERT_TRUE(Pump([&] { return Chess().TotalMoves() == before - ask.back; })) << Chess().TotalMoves();
      EXPECT_EQ(peer->Wait("Game.OnUndo", undosSeen + 1)["side"], Screen()->gameInfo->MySide);
      EXPECT_TRUE(MyTurn());  // the asker plays again
    } else {
      ASSERT_TRUE(Pump([&] { return Tip() == T("C_CHESS_ON_REJECT_UNDO"); }));
      EXPECT_TRUE(TopSays("DEFINES_CHAT_12"));
      Frames(10);
      EXPECT_EQ(Chess().TotalMoves(), before);
      EXPECT_EQ(peer->Count("Game.OnUndo"), undosSeen);
    }
    EXPECT_EQ(ServerMoves(), static_cast<size_t>(Chess().TotalMoves()));
  }

  // Three asked: the fourth asks nothing.
  PlayUntil(4, true);
  UndoButton().onClick.Invoke();
  EXPECT_EQ(Tip(), T("ONLINE_UNDO_TIMES_UP"));
  Frames(2);
  EXPECT_EQ(peer->Count("Game.OnRequestUndo"), asked);
}

TEST_F(OnlineRequestsTest, TheOpponentsQuestionsAreAnsweredOnTheScreen) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  const struct {
    const char* request;
    const char* question;
    bool agree;
    const char* answerSeen;  // what the opponent gets back
  } cases[] = {
      {"Game.RequestUndo", "C_CHESS_ON_REQUEST_UNDO", false, "Game.OnRejectUndo"},
      {"Game.RequestUndo", "C_CHESS_ON_REQUEST_UNDO", true, "Game.OnUndo"},
      {"Game.RequestDraw", "C_CHESS_ON_REQUEST_DRAW", false, "Game.OnRejectDraw"},
      {"Game.RequestDraw", "C_CHESS_ON_REQUEST_DRAW", true, "Game.OnFinish"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.request) + (c.agree ? " agreed" : " refused"));
    PlayUntil(4, true);  // the opponent's stone is the last
    const int before = Chess().TotalMoves();
    const size_t seen = peer->Count(c.answerSeen);
    ASSERT_TRUE(peer->Ask(c.request).ok);
    Shell::CommonDialog* question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->ContentText->text(), T(c.question));
    (c.agree ? question->BtnConfirm : question->BtnCancel)->onClick.Invoke();
    peer->Wait(c.answerSeen, seen + 1);
    ASSERT_TRUE(Pump([&] { return !c.agree || Chess().TotalMoves() < before || Chess().State == GameState::End; }));
    EXPECT_EQ(ServerMoves(), static_cast<size_t>(Chess().TotalMoves()));
  }
  EXPECT_EQ(Chess().Result, GameResult::Draw);
  EXPECT_TRUE(Result()->drawObj->gameObject()->ActiveSelf());
}

TEST_F(OnlineRequestsTest, TheScreensDrawOfferRefusedPlaysOnAndAcceptedEndsWithoutScoreOrStake) {
  SeatedAndStarted();
  ASSERT_FALSE(HasFailure());
  Match::DrawLimitNum* counter = Match::DrawLimitNum::Ins();
  ASSERT_TRUE(counter);
  PlayUntil(2, true);
  EXPECT_EQ(counter->txtNum->text(), "3");

  for (const bool agree : {false, true}) {
    SCOPED_TRACE(agree ? "accepted" : "refused");
    PlayUntil(2, true);  // offers count for the side to move
    const size_t offers = peer->Count("Game.OnRequestDraw");
    DrawButton().onClick.Invoke();
    Shell::CommonDialog* question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->ContentText->text(), T("MakeSure_DrawGame"));
    question->BtnConfirm->onClick.Invoke();
    ASSERT_TRUE(Pump([&] { return counter->txtNum->text() == (agree ? "1" : "2"); })) << counter->txtNum->text();
    EXPECT_EQ(Tip(), T("GAME_BOARD_ON_DRAW_CLICK"));
    peer->Wait("Game.OnRequestDraw", offers + 1);
    ASSERT_TRUE(peer->Ask("Game.ConfirmDraw", {{"agree", agree}}).ok);
    if (!agree) {
      ASSERT_TRUE(Pump([&] { return Tip() == T("C_CHESS_ON_REJECT_DRAW"); }));
      EXPECT_TRUE(TopSays("DEFINES_CHAT_13"));
      EXPECT_EQ(Chess().State, GameState::Playing);
    }
  }

  // A draw: no score moves and the stake stays; the ticket is gone on both counts.
  const auto finish = peer->Wait("Game.OnFinish");
  EXPECT_EQ(finish["result"], static_cast<int>(GameResult::Draw));
  EXPECT_EQ(finish["scoreChange"], PeerJson::array({0, 0}));
  Match::OnlineGameOverDialog* result = Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(Chess().Result, GameResult::Draw);
  EXPECT_TRUE(result->drawObj->gameObject()->ActiveSelf());
  EXPECT_FALSE(result->winObj->gameObject()->ActiveSelf());
  EXPECT_EQ(result->coinAddLabel->text(), "0");
  EXPECT_EQ(result->scoreChange, (std::vector<int>{0, 0}));
  EXPECT_EQ(client->Player->Coin(), kStartCoins - kTicket);
  Account(MyId(), [](const StandIn::Account& me) { EXPECT_EQ(me.Coin, kStartCoins - kTicket); });
}

}  // namespace
}  // namespace Gomoku::Test
