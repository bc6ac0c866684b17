// The draw button's counter through a game and into the next one, and the
// preset chat: its rows, a row sent to the desk, the dialog closed.
#include <gtest/gtest.h>

#include <string>

#include "client/Defines.h"
#include "core/CChess.h"
#include "core/DeskInfo.h"
#include "core/GameInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/json/JObject.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/ChatDialog.h"
#include "screens/match/ChatItem.h"
#include "screens/match/DrawLimitNum.h"
#include "tests/screens/match/ControlsFixture.h"

namespace Gomoku::Test {
namespace {

using DrawAndChatTest = ControlsTest;
using OriPlugin::Localization::LocalizedUtil;

// The counter shows three minus the DrawCount of the player to move. No stone is placed here, so
// NowPlayer stays the same player while the count goes up.
TEST_F(DrawAndChatTest, TheDrawCounterCountsDownGreysAtZeroAndANewGameGivesThreeAgain) {
  StartMatch(GameInfo::LocalPvp());
  Match::DrawLimitNum* counter = Match::DrawLimitNum::Ins();
  ASSERT_NE(counter, nullptr);
  const auto shown = [&] { return counter->txtNum->text(); };
  EXPECT_EQ(shown(), "3");
  for (int accepted = 1; accepted <= 3; ++accepted) {
    // Checked before the increment, so the button must still work with two draws used and one
    // left.
    EXPECT_TRUE(DrawButton()->Interactable());
    ++Chess().NowPlayer().DrawCount;  // as the game screen does after an accepted offer
    counter->Refresh();
    EXPECT_EQ(shown(), std::to_string(3 - accepted));
  }
  EXPECT_FALSE(DrawButton()->Interactable());
  EXPECT_FALSE(counter->redPoint->ActiveSelf());
  // A fourth draw would make 3 - 4 = -1; the text must stay at 0.
  ++Chess().NowPlayer().DrawCount;  // never below zero
  counter->Refresh();
  EXPECT_EQ(shown(), "0");

  // Refresh is not called after this: the counter has to follow the restart by itself.
  Chess().Restart();
  EXPECT_EQ(shown(), "3");
  EXPECT_TRUE(DrawButton()->Interactable());
  EXPECT_TRUE(counter->redPoint->ActiveSelf());
}

class ChatTest : public ControlsTest {
 protected:
  std::vector<Match::ChatItem*> Rows() const {
    // Gives an empty list when the dialog is not on top, so Rows().at() throws instead of reading
    // a missing row.
    auto* dialog = InTopGroup<Match::ChatDialog>(menu);
    return dialog ? dialog->container->GetComponentsInChildren<Match::ChatItem>() : std::vector<Match::ChatItem*>{};
  }
};

TEST_F(ChatTest, EachOpeningBuildsTheFourteenPresetsAsPlainText) {
  // The second round shows that rows of the first opening are neither kept nor doubled.
  for (int opening = 0; opening < 2; ++opening) {
    Match::ChatDialog::Show();
    Frames(1);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), Defines::ChatPreset.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]->id, static_cast<int>(i));
      EXPECT_EQ(rows[i]->msg->text(), LocalizedUtil::t(Defines::ChatPreset[i]));
      EXPECT_FALSE(rows[i]->msg->SupportRichText());
    }
    Tap(InTopGroup<Match::ChatDialog>(menu)->BtnClose.Get());
    EXPECT_EQ(menu->TopGroup(), nullptr);
  }
  EXPECT_TRUE(Sent("Desk.SendChatPreset").empty());
}

TEST_F(ChatTest, ATappedRowGoesToTheDeskAndClosesTheDialog) {
  LogIn();
  auto info = GameInfo::OnlinePvp(OnlineGameMode::Normal5);
  // The player id 7 is the one LogIn's reply gives, so the desk's myPlayer is the logged-in user.
  info->deskInfo = std::make_shared<DeskInfo>(OriPlugin::Data::Json::JObject::Parse(
      R"({"id": 9, "state": 2, "mode": 2, "watcher": 0, "myPlayer": {"id": 7, "side": 0}})"));
  // An empty move list, unlike the default nullopt, which passes no list at all.
  StartMatch(info, std::vector<int>{});
  Match::ChatDialog::Show();
  Frames(1);
  Tap(Rows().at(4));
  // Checked before pumping for the request, so closing does not wait for the network.
  EXPECT_EQ(menu->TopGroup(), nullptr);
  ASSERT_TRUE(Pump([&] { return Sent("Desk.SendChatPreset").size() == 1; }));
  // The closing brace is part of the match: id 40 or a further field after the id would fail.
  EXPECT_NE(Sent("Desk.SendChatPreset").front().find(R"("P":{"id":4})"), std::string::npos)
      << Sent("Desk.SendChatPreset").front();
  const auto reports = host->CallsTo(IdOf("reportEvent"));
  ASSERT_FALSE(reports.empty());
  const auto& report = reports.back().args;
  EXPECT_EQ(std::get<std::string>(report.at(0)), "联机对战_发送聊天");
  // Comparing whole maps also rejects extra entries. The row number is written 4.0 because the map
  // holds it as a floating-point number.
  const Engine::NativeMap expected{{"模式", std::string("Normal5")}, {"序号", 4.0}};
  EXPECT_EQ(std::get<Engine::NativeMap>(report.at(1)), expected);
}

TEST_F(ChatTest, OfflineTheRowIsNotSentAndTheDialogClosesAllTheSame) {
  Match::ChatDialog::Show();
  Frames(1);
  Tap(Rows().at(0));
  EXPECT_EQ(menu->TopGroup(), nullptr);
  // A request could go out some frames after the tap, so its absence is checked only after ten
  // more.
  Frames(10);
  EXPECT_TRUE(Sent("Desk.SendChatPreset").empty());
}

}  // namespace
}  // namespace Gomoku::Test
