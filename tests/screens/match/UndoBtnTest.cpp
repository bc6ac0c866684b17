// The undo button in each mode on the real board and match controller: the
// badge and the enabled state by the mode's rules, the free undo of two
// players on one device, the paid undo with its question, its coin event and
// its limit, and the online request.
#include <gtest/gtest.h>

#include <string>

#include "client/Defines.h"
#include "core/CChess.h"
#include "core/GameInfo.h"
#include "engine/ui/Selectable.h"
#include "screens/match/LocalUndoDialog.h"
#include "tests/screens/match/ControlsFixture.h"

namespace Gomoku::Test {
namespace {

using UndoBtnTest = ControlsTest;

int UndoEvents(const Client* client) { return client->Player->LocalCoinRecord()["undo"].OptInt(0); }

TEST_F(UndoBtnTest, APaidUndoAsksTakesTheCoinsCountsTheEventAndTakesBothStonesBack) {
  client->Player->SetCoin(2000);
  StartMatch(GameInfo::LocalAi(1, nullptr));
  EXPECT_FALSE(UndoButton()->Interactable());  // no own stone yet
  EXPECT_EQ(UndoLeft(), "3");
  Place(7, 7);
  AwaitAnswer();
  ASSERT_EQ(Chess().TotalMoves(), 2);
  EXPECT_TRUE(UndoButton()->Interactable());

  Tap(UndoButton());
  auto* dialog = Top<Match::LocalUndoDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->ConfirmText->text(), "OK");
  EXPECT_EQ(dialog->CancelText->text(), "Cancel");
  EXPECT_FALSE(dialog->ToggleTip->IsOn());
  EXPECT_EQ(client->Player->Coin(), 2000);  // nothing paid before the answer
  Tap(dialog->BtnConfirm.Get());
  EXPECT_EQ(Top<Match::LocalUndoDialog>(), nullptr);
  EXPECT_EQ(client->Player->Coin(), 2000 - Defines::UndoCost);
  EXPECT_EQ(UndoEvents(client), 1);
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_EQ(Chess().MyPlayer().UndoCount, 1);
  EXPECT_EQ(UndoLeft(), "2");
  EXPECT_FALSE(UndoButton()->Interactable());
}

TEST_F(UndoBtnTest, CancelClosesTheQuestionAndPaysNothing) {
  client->Player->SetCoin(2000);
  StartMatch(GameInfo::LocalAi(1, nullptr));
  Place(7, 7);
  AwaitAnswer();
  Tap(UndoButton());
  Tap(Top<Match::LocalUndoDialog>()->BtnCancel.Get());
  EXPECT_EQ(Top<Match::LocalUndoDialog>(), nullptr);
  EXPECT_EQ(client->Player->Coin(), 2000);
  EXPECT_EQ(UndoEvents(client), 0);
  EXPECT_EQ(Chess().TotalMoves(), 2);
}

TEST_F(UndoBtnTest, AfterThreeUndosTheFourthOnlySaysSoAndTheBadgeIsGone) {
  client->Player->SetCoin(5000);
  Defines::UndoCostTip = false;  // paid at once
  StartMatch(GameInfo::LocalAi(1, nullptr));
  for (int i = 0; i < 3; ++i) {
    Place(7, 7);
    AwaitAnswer();
    Tap(UndoButton());
    EXPECT_EQ(Top<Match::LocalUndoDialog>(), nullptr);
    EXPECT_EQ(Chess().TotalMoves(), 0) << i;
  }
  EXPECT_FALSE(UndoBadge()->ActiveSelf());
  EXPECT_EQ(client->Player->Coin(), 5000 - 3 * Defines::UndoCost);
  EXPECT_EQ(UndoEvents(client), 3);
  Place(7, 7);
  AwaitAnswer();
  Tap(UndoButton());
  EXPECT_EQ(Tip(), "No undos left in this game");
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
  auto* dialog = Top<Match::LocalUndoDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->ToggleMark->ActiveSelf());
  Tap(dialog->ToggleTip.Get());
  EXPECT_TRUE(dialog->ToggleMark->ActiveSelf());
  EXPECT_FALSE(Defines::UndoCostTip);
  EXPECT_TRUE(Defines::EndUndoCostTip);
  Tap(dialog->BtnConfirm.Get());
  Place(7, 7);
  AwaitAnswer();
  Tap(UndoButton());  // no question this time
  EXPECT_EQ(Top<Match::LocalUndoDialog>(), nullptr);
  EXPECT_EQ(Chess().TotalMoves(), 0);
  EXPECT_EQ(client->Player->Coin(), 5000 - 2 * Defines::UndoCost);
}

struct ShortCase {
  bool videoReady;
  bool acceptOffer;  // the player module's offer of a video for coins
  const char* tip;
};

TEST_F(UndoBtnTest, TooFewCoinsTakeNothingBackAndSayWhy) {
  for (const ShortCase& c : {ShortCase{false, true, "No video is available right now. Please try again later."},
                             ShortCase{true, false, "Not enough coins"}}) {
    host->Script(IdOf("isVideoAdsReady"), Reply::Returns(c.videoReady));
    client->Player->SetCoin(100);
    Defines::UndoCostTip = false;
    StartMatch(GameInfo::LocalAi(1, nullptr));
    Place(7, 7);
    AwaitAnswer();
    Tap(UndoButton());
    auto* offer = Top<Shell::CommonDialog>();
    ASSERT_NE(offer, nullptr) << c.tip;
    Tap(c.acceptOffer ? offer->BtnConfirm.Get() : offer->BtnCancel.Get());
    EXPECT_EQ(Tip(), c.tip);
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
  for (int i = 0; i < 4; ++i) {
    Place(0, i);
    Tap(UndoButton());
    EXPECT_EQ(Chess().TotalMoves(), 1) << i;
  }
  // Black makes five along row 7; white answers on row 0.
  for (int x = 8; x <= 11; ++x) {
    Place(x - 8, 0);
    Place(x, 7);
  }
  ASSERT_EQ(Chess().State, GameState::End);
  EXPECT_TRUE(UndoButton()->Interactable());
  EXPECT_FALSE(UndoBadge()->ActiveSelf());
  Tap(UndoButton());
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
  Chess().Busy = true;
  Tap(UndoButton());
  Chess().Busy = false;
  EXPECT_EQ(Chess().TotalMoves(), 2);
  EXPECT_EQ(client->Player->Coin(), 2000);
}

}  // namespace
}  // namespace Gomoku::Test
