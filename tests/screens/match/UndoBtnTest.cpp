// The undo button in each mode on the real board and match controller: the
// badge and the enabled state by the mode's rules, the free undo of two
// players on one device, the paid undo with its question, its coin event and
// its limit, and the online request.
#include <gtest/gtest.h>

#include <string>

#include "client/Defines.h"
#include "core/CChess.h"
#include "core/DeskInfo.h"
#include "core/EndGameChapter.h"
#include "core/EndGameLevel.h"
#include "core/GameInfo.h"
#include "framework/json/JArray.h"
#include "framework/json/JObject.h"
#include "engine/ui/Selectable.h"
#include "screens/match/LocalUndoDialog.h"
#include "tests/screens/match/ControlsFixture.h"

namespace Gomoku::Test {
namespace {

using UndoBtnTest = ControlsTest;

// Reads the count kept under "undo" in the local coin record. A record without that entry reads as
// 0, so tests where nothing was paid can compare with 0.
int UndoEvents(const Client* client) { return client->Player->LocalCoinRecord()["undo"].OptInt(0); }

TEST_F(UndoBtnTest, APaidUndoAsksTakesTheCoinsCountsTheEventAndTakesBothStonesBack) {
  // The balance has to cover Defines::UndoCost, or the undo would not go through.
  client->Player->SetCoin(2000);
  StartMatch(GameInfo::LocalAi(1, nullptr));
  EXPECT_FALSE(UndoButton()->Interactable());  // no own stone yet
  EXPECT_EQ(UndoLeft(), "3");
  Place(7, 7);
  // The undo must come after the reply is on the board: it takes back the own stone and the answer
  // together, so the count goes from 2 to 0.
  AwaitAnswer();
  ASSERT_EQ(Chess().TotalMoves(), 2);
  EXPECT_TRUE(UndoButton()->Interactable());

  Tap(UndoButton());
  auto* dialog = InTopGroup<Match::LocalUndoDialog>(menu);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ConfirmText->text(), "OK");
  EXPECT_EQ(dialog->CancelText->text(), "Cancel");
  EXPECT_FALSE(dialog->ToggleTip->IsOn());
  EXPECT_EQ(client->Player->Coin(), 2000);  // nothing paid before the answer
  Tap(dialog->BtnConfirm.Get());
  EXPECT_EQ(InTopGroup<Match::LocalUndoDialog>(menu), nullptr);
  EXPECT_EQ(client->Player->Coin(), 2000 - Defines::UndoCost);
  EXPECT_EQ(UndoEvents(client), 1);
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_EQ(Chess().MyPlayer().UndoCount, 1);
  EXPECT_EQ(UndoLeft(), "2");
  // Two undos are left, yet the board holds no own stone again, so there is nothing to take back.
  EXPECT_FALSE(UndoButton()->Interactable());
}

TEST_F(UndoBtnTest, ThePaidUndoReachesTheServerAsACoinEventAtTheNextLogIn) {
  client->Player->SetCoin(2000);
  // With this switch off the tap pays at once and no dialog has to be answered.
  Defines::UndoCostTip = false;
  StartMatch(GameInfo::LocalAi(1, nullptr));
  Place(7, 7);
  AwaitAnswer();
  Tap(UndoButton());
  // The undo is paid before the log-in, so the event has to wait in the local record until there
  // is a server to report it to.
  ASSERT_EQ(UndoEvents(client), 1);
  LogIn();
  // The report goes out some frames after the log-in, so the test pumps until it has been sent.
  ASSERT_TRUE(Pump([&] { return !Sent("User.AsyncCoin").empty(); }));
  const std::string report = Sent("User.AsyncCoin").front();
  EXPECT_NE(report.find(R"("undo":1)"), std::string::npos) << report;
}

TEST_F(UndoBtnTest, CancelClosesTheQuestionAndPaysNothing) {
  client->Player->SetCoin(2000);
  StartMatch(GameInfo::LocalAi(1, nullptr));
  Place(7, 7);
  AwaitAnswer();
  Tap(UndoButton());
  Tap(InTopGroup<Match::LocalUndoDialog>(menu)->BtnCancel.Get());
  EXPECT_EQ(InTopGroup<Match::LocalUndoDialog>(menu), nullptr);
  EXPECT_EQ(client->Player->Coin(), 2000);
  // The event is counted with the payment and not with the tap, so a cancelled question leaves it
  // at 0.
  EXPECT_EQ(UndoEvents(client), 0);
  EXPECT_EQ(Chess().TotalMoves(), 2);
}

TEST_F(UndoBtnTest, AfterThreeUndosTheFourthOnlySaysSoAndTheBadgeIsGone) {
  client->Player->SetCoin(5000);
  Defines::UndoCostTip = false;  // paid at once
  StartMatch(GameInfo::LocalAi(1, nullptr));
  // Each pass ends on an empty board because both stones go, which is why (7, 7) is free again for
  // the next one.
  for (int i = 0; i < 3; ++i) {
    Place(7, 7);
    AwaitAnswer();
    Tap(UndoButton());
    EXPECT_EQ(InTopGroup<Match::LocalUndoDialog>(menu), nullptr);
    EXPECT_EQ(Chess().TotalMoves(), 0) << i;
  }
  EXPECT_FALSE(UndoBadge()->ActiveSelf());
  EXPECT_EQ(client->Player->Coin(), 5000 - 3 * Defines::UndoCost);
  EXPECT_EQ(UndoEvents(client), 3);
  // A fresh pair of stones gives the fourth tap something to take back, so that the limit alone
  // can stop it.
  Place(7, 7);
  AwaitAnswer();
  Tap(UndoButton());
  EXPECT_EQ(ShownTip(), "No undos left in this game");
  EXPECT_EQ(client->Player->Coin(), 5000 - 3 * Defines::UndoCost);
  EXPECT_EQ(Chess().TotalMoves(), 2);
  EXPECT_EQ(UndoEvents(client), 3);
}

TEST_F(UndoBtnTest, TheStopAskingToggleHoldsForItsOwnModeOnly) {
  client->Player->SetCoin(5000);
  StartMatch(GameInfo::LocalAi(1, nullptr));
  Place(7, 7);
  AwaitAnswer();
  Tap(UndoButton());
  auto* dialog = InTopGroup<Match::LocalUndoDialog>(menu);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->ToggleMark->ActiveSelf());
  // The toggle writes its switch as soon as it is tapped, before the dialog is confirmed. The
  // puzzle mode's EndUndoCostTip stays on.
  Tap(dialog->ToggleTip.Get());
  EXPECT_TRUE(dialog->ToggleMark->ActiveSelf());
  EXPECT_FALSE(Defines::UndoCostTip);
  EXPECT_TRUE(Defines::EndUndoCostTip);
  Tap(dialog->BtnConfirm.Get());
  Place(7, 7);
  AwaitAnswer();
  Tap(UndoButton());  // no question this time
  EXPECT_EQ(InTopGroup<Match::LocalUndoDialog>(menu), nullptr);
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_EQ(client->Player->Coin(), 5000 - 2 * Defines::UndoCost);
}

// One way of running short of coins: whether the host reports a video as ready, how the player
// answers the offer, and the tip that must follow.
struct ShortCase {
  bool videoReady;
  bool acceptOffer;  // the player module's offer of a video for coins
  const char* tip;
};

TEST_F(UndoBtnTest, TooFewCoinsTakeNothingBackAndSayWhy) {
  for (const ShortCase& c : {ShortCase{false, true, "No video is available right now. Please try again later."},
                             ShortCase{true, false, "Not enough coins"}}) {
    // The host's reply is scripted before the tap, because accepting the offer leads to the "no
    // video" tip only when the host answers false.
    host->Script(IdOf("isVideoAdsReady"), Reply::Returns(c.videoReady));
    // 100 coins must stay below Defines::UndoCost, or the undo would be paid and no offer would
    // open.
    client->Player->SetCoin(100);
    Defines::UndoCostTip = false;
    // Each pass starts a new match, so the two stones and the undo count of 0 checked below belong
    // to that case alone.
    StartMatch(GameInfo::LocalAi(1, nullptr));
    Place(7, 7);
    AwaitAnswer();
    Tap(UndoButton());
    auto* offer = InTopGroup<Shell::CommonDialog>(menu);
    ASSERT_NE(offer, nullptr) << c.tip;
    Tap(c.acceptOffer ? offer->BtnConfirm.Get() : offer->BtnCancel.Get());
    EXPECT_EQ(ShownTip(), c.tip);
    EXPECT_EQ(client->Player->Coin(), 100);
    EXPECT_EQ(UndoEvents(client), 0);
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_EQ(Chess().MyPlayer().UndoCount, 0);
  }
}

TEST_F(UndoBtnTest, TwoPlayersUndoForFreeWithoutLimitAndAfterTheEnd) {
  client->Player->SetCoin(0);
  StartMatch(GameInfo::LocalPvp());
  EXPECT_FALSE(UndoButton()->Interactable());
  Place(7, 7);
  EXPECT_TRUE(UndoButton()->Interactable());  // one stone is enough
  EXPECT_FALSE(UndoBadge()->ActiveSelf());
  // Here an undo takes one stone, not a pair: each pass goes from 1 to 2 and back to 1. Four
  // passes go beyond the three undos allowed against the computer.
  for (int i = 0; i < 4; ++i) {
    Place(0, i);
    Tap(UndoButton());
    EXPECT_EQ(Chess().TotalMoves(), 1) << i;
  }
  // Black makes five along row 7; white answers on row 0.
  for (int x = 8; x <= 11; ++x) {
    // Black's (7, 7) is still on the board, so white moves first in each pass. Black then adds 8
    // to 11 and completes 7 to 11, while white has only four stones on row 0.
    Place(x - 8, 0);
    Place(x, 7);
  }
  ASSERT_EQ(Chess().State, GameState::End);
  EXPECT_TRUE(UndoButton()->Interactable());
  EXPECT_FALSE(UndoBadge()->ActiveSelf());
  Tap(UndoButton());
  // The game ended with 1 + 4 * 2 = 9 stones, and the undo takes back only the winning one.
  EXPECT_EQ(Chess().TotalMoves(), 8);
  EXPECT_EQ(client->Player->Coin(), 0);
  EXPECT_EQ(UndoEvents(client), 0);
}

TEST_F(UndoBtnTest, AClickWhileTheControllerIsBusyDoesNothing) {
  client->Player->SetCoin(2000);
  Defines::UndoCostTip = false;
  StartMatch(GameInfo::LocalAi(1, nullptr));
  Place(7, 7);
  AwaitAnswer();
  // The question is switched off and the coins suffice, so the busy flag is the only thing left
  // that can hold the undo back.
  Chess().Busy = true;
  Tap(UndoButton());
  Chess().Busy = false;
  EXPECT_EQ(Chess().TotalMoves(), 2);
  EXPECT_EQ(client->Player->Coin(), 2000);
}

// Black to move with three in a row; the book line makes five.
std::shared_ptr<EndGameLevel> OpenThreeLevel() {
  std::string fen = "4bbb";  // (4..6, 0) black, then white on row 14
  // The first 7 cells are used, so 15 * 14 - 7 = 203 empty ones lead to cell 210, the start of row
  // 14. Three white stones and 12 empty cells then fill the board to 225.
  fen += std::to_string(15 * 14 - 7) + "BBB" + std::to_string(12);
  // Being static, it keeps the latest chapter alive after the function returns; another call
  // replaces it.
  static std::shared_ptr<EndGameChapter> chapter;
  // Moves are x * 256 + y: 1792 is black at (7, 0), 768 is white's block at (3, 0), and 2048 is
  // black at (8, 0), which completes 4 to 8.
  chapter = EndGameChapter::Create(1, OriPlugin::Data::Json::JArray::Parse(
      R"([{"name": "three", "FEN": ")" + fen + R"(", "moveList": [{"v": 1792}, {"v": 768}, {"v": 2048}]}])"));
  return chapter->GetLevel(1);
}

TEST_F(UndoBtnTest, APuzzleUndoWaitsForTheFirstMoveAsksInItsOwnModeAndStopsOnceSolved) {
  client->Player->SetCoin(2000);
  Defines::UndoCostTip = false;  // the other mode's switch
  StartMatch(GameInfo::LocalEndGame(OpenThreeLevel(), false));
  ASSERT_EQ(Chess().TotalMoves(), 6);
  EXPECT_FALSE(UndoButton()->Interactable());  // stones from the position, none of the player's
  EXPECT_EQ(UndoLeft(), "3");
  Place(7, 0);
  AwaitAnswer();
  ASSERT_EQ(Chess().TotalMoves(), 8);
  EXPECT_TRUE(UndoButton()->Interactable());
  Tap(UndoButton());
  auto* dialog = InTopGroup<Match::LocalUndoDialog>(menu);
  ASSERT_NE(dialog, nullptr);
  Tap(dialog->BtnConfirm.Get());
  // Only the player's stone and its answer go; the six stones of the position stay.
  EXPECT_EQ(Chess().TotalMoves(), 6);
  EXPECT_EQ(client->Player->Coin(), 2000 - Defines::UndoCost);
  EXPECT_EQ(UndoEvents(client), 1);
  EXPECT_EQ(UndoLeft(), "2");

  Place(7, 0);
  AwaitAnswer();
  Place(8, 0);
  ASSERT_EQ(Chess().State, GameState::End);
  ASSERT_EQ(Chess().WinSide, 0);
  // Unlike a finished game of two players on one device, a solved puzzle takes no undo, although
  // two are left.
  EXPECT_FALSE(UndoButton()->Interactable());
}

// Builds the desk from JSON with the own player on side 0, so a test can start an online match
// without joining a desk through the server.
std::shared_ptr<GameInfo> OnlineMatch() {
  auto info = GameInfo::OnlinePvp(OnlineGameMode::Normal0);
  info->deskInfo = std::make_shared<DeskInfo>(OriPlugin::Data::Json::JObject::Parse(
      R"({"id": 9, "state": 2, "mode": 1, "watcher": 0, "myPlayer": {"id": 7, "side": 0}})"));
  info->AiDepth0 = 0;
  info->AiDepth1 = -1;
  return info;
}

TEST_F(UndoBtnTest, OnlineTheRequestIsAskedSentAndCountedBeforeTheOpponentAnswers) {
  LogIn();
  server.Answer("Game.RequestUndo", "{}");
  // 1799 is 7 * 256 + 7, black's stone at (7, 7), and 0 is white's at (0, 0). The own side has a
  // stone to take back and is to move.
  StartMatch(OnlineMatch(), std::vector<int>{1799, 0});
  EXPECT_EQ(UndoLeft(), "3");
  EXPECT_TRUE(UndoBadge()->ActiveSelf());
  EXPECT_TRUE(UndoButton()->Interactable());
  Tap(UndoButton());
  auto* ask = InTopGroup<Shell::CommonDialog>(menu);
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->ContentText->text(), "Ask your opponent to let you take back your move?");
  Tap(ask->BtnConfirm.Get());
  ASSERT_TRUE(Pump([&] { return ShownTip() == "Undo request sent, waiting for your opponent"; }));
  EXPECT_EQ(Sent("Game.RequestUndo").size(), 1u);
  EXPECT_EQ(Chess().MyPlayer().UndoCount, 1);
  EXPECT_EQ(UndoLeft(), "2");
  EXPECT_EQ(Chess().TotalMoves(), 2);  // the take-back comes from the server

  // A refused request must not use up an undo, so the count stays at the 1 left by the accepted
  // request.
  server.AnswerError("Game.RequestUndo", "refused");
  Tap(UndoButton());
  Tap(InTopGroup<Shell::CommonDialog>(menu)->BtnConfirm.Get());
  ASSERT_TRUE(Pump([&] { return ShownTip() == "refused"; }));
  EXPECT_EQ(Chess().MyPlayer().UndoCount, 1);
  EXPECT_EQ(UndoLeft(), "2");

  // Sets the limit directly instead of sending more requests, so the two already sent remain the
  // expected total.
  Chess().MyPlayer().UndoCount = 3;
  Tap(UndoButton());
  EXPECT_EQ(InTopGroup<Shell::CommonDialog>(menu), nullptr);
  EXPECT_EQ(ShownTip(), "No undos left in this game");
  // Gives a request sent by mistake a few frames to reach the server before the total is checked.
  Frames(5);
  EXPECT_EQ(Sent("Game.RequestUndo").size(), 2u);
}

TEST_F(UndoBtnTest, TheOpponentsButtonCountsTheOpponent) {
  LogIn();
  server.Answer("Game.RequestUndo", "{}");
  // The third move, 1800, is black's at (7, 8), so it is the opponent's turn when his button is
  // tapped.
  StartMatch(OnlineMatch(), std::vector<int>{1799, 0, 1800});
  Tap(On<Engine::Button>("OppUndoBtn"));
  Tap(InTopGroup<Shell::CommonDialog>(menu)->BtnConfirm.Get());
  // The opponent holds side 1. His count and badge change after the answer, while the own ones
  // keep all three undos.
  ASSERT_TRUE(Pump([&] { return Chess().Players[1].UndoCount == 1; }));
  EXPECT_EQ(Chess().MyPlayer().UndoCount, 0);
  EXPECT_EQ(On<Engine::Text>("OppUndoBtn/Badge/Num")->text(), "2");
  EXPECT_EQ(UndoLeft(), "3");
}

}  // namespace
}  // namespace Gomoku::Test
