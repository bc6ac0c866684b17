// The rankings on the client's real link against the stand-in server: the
// three boards in the server's order with the own row, the crown, number and
// no-rank marks, a failed load; and the two score-rule lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/json/JObject.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/RankDialog.h"
#include "screens/shell/RankListItem.h"
#include "screens/shell/ScoreRuleDialog.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/TabBtn.h"
#include "tests/client/ServiceFixture.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/standin/StandInServer.h"
#include "tests/support/standin/World.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LocalizedUtil;
using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;

class RankingsTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    menu = ShellScene::OnNewCanvas(LanguageEnum::en).menu;
    host->Script(IdOf("init"), Reply(When::Now, R"({"Config":{"GameServerURL":")" + standin->Url() +
                                                    R"(","CanAutoLogin":false}})"));
  }
  void TearDown() override {
    // A test may never have started the client, hence the null check. The client goes first, and
    // gets a frame, while the base fixture it runs on is still up.
    if (Client* running = Client::Ins()) running->Destroy();
    Frames(1);
    ServiceTest::TearDown();
  }

  // Four other players with the rank scores given, the player in the middle.
  void Players(const std::vector<int>& rankScores) {
    // Makes one account per score, each under its own device id so that no two calls share an
    // account. The markup in the names serves twice: the board must show it as typed, and LogIn
    // tells these accounts from the player's own by it.
    standin->Inspect([&](StandIn::World& world) {
      for (size_t i = 0; i < rankScores.size(); ++i) {
        StandIn::Account& other = world.accounts.LogIn("device-other-" + std::to_string(i));
        other.Name = "<b>p" + std::to_string(i) + "</b>";
        other.RScore = rankScores[i];
      }
    });
  }
  void LogIn() {
    host->Script(IdOf("login"), Reply(When::AfterFrames, R"({"type":"kibu","openid":"o","token":"t"})", 1));
    bool ran = false;
    Shell::ConnectDialog::Show([&] { ran = true; });
    // A failed ASSERT in a helper only returns from the helper, so the calling test would run on
    // without a login.
    ASSERT_TRUE(PumpUntil([&] { return ran; }));
    standin->Inspect([&](StandIn::World& world) {
      // The own account is the one whose name lacks the tag. A score of 1500 puts it second on the
      // first test's board, between 3000 and 1200.
      for (StandIn::Account* player : world.accounts.Persons())
        if (player->Name.find("<b>") == std::string::npos) player->RScore = 1500;
    });
  }
  // Shows the dialog and pumps frames until its scroller has data. The pointer is looked up afresh
  // on each poll and stays null while no such dialog is on top, so callers check it before use.
  Shell::RankDialog* Open() {
    Shell::RankDialog::Show();
    Shell::RankDialog* dialog = nullptr;
    EXPECT_TRUE(PumpUntil([&] {
      const auto group = menu->TopGroup();
      dialog = group ? group->Items().back().Instance()->GetComponent<Shell::RankDialog>() : nullptr;
      return dialog && dialog->scroll->Data() != nullptr;
    }));
    Frames(2);
    return dialog;
  }
  // Collects the rows the scroller currently has on view, not the whole data list, so a count
  // taken here depends on what fits the viewport.
  static std::vector<Shell::RankListItem*> Rows(Shell::RankDialog* dialog) {
    std::vector<Shell::RankListItem*> rows;
    for (const auto& holder : dialog->scroll->VisibleItems())
      rows.push_back(holder->root->gameObject()->GetComponentInChildren<Shell::RankListItem>());
    return rows;
  }
  // A missing label gives a marker text, so that it can't pass for a label that is present but
  // empty.
  static std::string TextOf(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "<none>"; }
  // Reads the object's own flag and ignores its parents; a null object counts as inactive.
  static bool Active(Engine::GameObject* object) { return object && object->ActiveSelf(); }

  // Built with the fixture, so its URL is ready when SetUp scripts the init reply. Held by pointer
  // so that a test can destroy it midway and drop the link.
  std::unique_ptr<StandIn::StandInServer> standin = std::make_unique<StandIn::StandInServer>();
  Shell::ModMenu* menu = nullptr;
};

TEST_F(RankingsTest, TheBoardsListThePlayersInTheServersOrderWithTheOwnRow) {
  Players({3000, 1200, 900, 800});
  Started();
  LogIn();
  Shell::RankDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Shell::RankDialog::Type, Shell::RankDialog::ChessPower);
  const auto rows = Rows(dialog);
  // Four rivals and the player make five; the checks below index up to row 3 and rely on this
  // stopping the test first.
  ASSERT_EQ(rows.size(), 5u);
  // 3000, me at 1500, 1200, 900, 800.
  const std::vector<std::string> names = {"<b>p0</b>", "", "<b>p1</b>", "<b>p2</b>", "<b>p3</b>"};
  // The blank entry marks the own row, whose name isn't set here, so its name check is skipped.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!names[i].empty()) {
      EXPECT_EQ(TextOf(rows[i]->player->nickname), names[i]) << i;  // as typed, no markup
      EXPECT_FALSE(rows[i]->player->nickname->SupportRichText());
    }
  }
  EXPECT_EQ(TextOf(rows[0]->scoreLabel), "3000");
  EXPECT_EQ(TextOf(rows[1]->scoreLabel), "1500");
  // Ranks 1 to 3 wear a crown of their own colour; 4 and on show the number.
  EXPECT_TRUE(Active(rows[2]->crown->gameObject()));
  EXPECT_FALSE(Active(rows[2]->notCrownNode.Get()));
  // Crown colours are indexed by rank minus one: the row at index 2 has rank 3 and takes entry 2,
  // while the own row at rank 2 takes entry 1 below.
  EXPECT_EQ(rows[2]->crown->color(), rows[2]->spriteFrames[2]);
  EXPECT_FALSE(Active(rows[3]->crown->gameObject()));
  EXPECT_TRUE(Active(rows[3]->notCrownNode.Get()));
  EXPECT_EQ(TextOf(rows[3]->rankNumLabel), "4");
  EXPECT_FALSE(Active(rows[3]->noRank.Get()));
  // No wins or losses are given to these accounts, and the rate then reads 0%.
  EXPECT_EQ(TextOf(rows[0]->rateLabel), LocalizedUtil::t("RANK_LIST_ITEM_UPDATE_VIEW") + " 0%");
  // The own row: second.
  EXPECT_TRUE(Active(dialog->myRankListItem->crown->gameObject()));
  EXPECT_EQ(dialog->myRankListItem->crown->color(), dialog->myRankListItem->spriteFrames[1]);
  EXPECT_EQ(TextOf(dialog->myRankListItem->scoreLabel), "1500");

  // The fans' board asks for its type and shows the fans.
  dialog->tabBtns[2]->SetActive(true);
  // The type changes at once with the tab, but the rows change only after the server's reply,
  // hence the wait on the first row's score.
  EXPECT_EQ(Shell::RankDialog::Type, Shell::RankDialog::Fans);
  EXPECT_TRUE(PumpUntil([&] { return TextOf(Rows(dialog)[0]->scoreLabel) == "0"; }));
}

TEST_F(RankingsTest, ARowWithoutRankShowsTheNoRankMarkAndNoNumber) {
  // The board type is static and outlives a dialog, so it is set here rather than taken from
  // whichever test ran before.
  Shell::RankDialog::Type = Shell::RankDialog::Score;
  Engine::GameObject* row = Engine::Template::Load("UI/RankListItem")->Instantiate();
  auto* item = row->GetComponent<Shell::RankListItem>();
  // Index 0 means no rank. The rate comes from the games played: 1 win out of 1 + 3 games is 25%.
  item->Fill(Shell::RankItemData(JObject::Parse(R"({"id":5,"name":"x","index":0,"win":1,"lose":3})")));
  EXPECT_TRUE(Active(item->noRank.Get()));
  // This node is active for ranks from 4 on as well as for no rank; the number label and the
  // no-rank mark inside the row tell the two cases apart.
  EXPECT_TRUE(Active(item->notCrownNode.Get()));
  EXPECT_FALSE(Active(item->crown->gameObject()));
  EXPECT_FALSE(Active(item->rankNumLabel->gameObject()));
  EXPECT_EQ(TextOf(item->scoreLabel), "");  // no normal score
  EXPECT_EQ(TextOf(item->rateLabel), LocalizedUtil::t("RANK_LIST_ITEM_UPDATE_VIEW") + " 25%");
}

TEST_F(RankingsTest, AFailedLoadSaysSoAndKeepsTheList) {
  Started();
  LogIn();
  Shell::RankDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  const size_t before = Rows(dialog).size();
  standin.reset();  // the link drops: the next load fails
  // Gives the client frames to notice the lost link before the reload is asked for.
  Frames(30);
  dialog->RefreshList();
  ASSERT_TRUE(PumpUntil([&] { return TextOf(dialog->loading->Text) == LocalizedUtil::t("RANK_DIALOG_REFRESH_1"); }));
  EXPECT_EQ(Rows(dialog).size(), before);
}

TEST_F(RankingsTest, TheScoreRulesListEighteenScoresAndTheRankRulesFifteenRanks) {
  // One rule list to open: the type passed to Show, the number of rows, the threshold texts of the
  // first and last row, and the key of the title. Types 2 and 7 lead to the same list and title.
  struct Case {
    int type;
    size_t rows;
    std::string first, last, title;
  };
  const Case cases[] = {{2, 18, ">=1100", ">8000", "SCORE_RULE_DIALOG_ON_UI_SHOW_1"},
                        {1, 15, ">=-50", ">=3000", "SCORE_RULE_DIALOG_ON_UI_SHOW"},
                        {7, 18, ">=1100", ">8000", "SCORE_RULE_DIALOG_ON_UI_SHOW_1"}};
  for (const Case& c : cases) {
    Shell::ScoreRuleDialog::Show(c.type);
    Frames(1);
    auto* dialog = menu->TopGroup()->Items().back().Instance()->GetComponent<Shell::ScoreRuleDialog>();
    ASSERT_NE(dialog, nullptr);
    Engine::Transform* content = dialog->content.Get();
    ASSERT_EQ(static_cast<size_t>(content->ChildCount()), c.rows) << c.type;
    // Reads a row by child position: child 1 holds the threshold text and child 0 another text
    // that must not be empty. Reordering the row's children breaks this.
    const auto threshold = [&](int row) {
      return content->GetChild(row)->GetChild(1)->gameObject()->GetComponent<Engine::Text>()->text();
    };
    EXPECT_EQ(threshold(0), c.first) << c.type;
    EXPECT_EQ(threshold(static_cast<int>(c.rows) - 1), c.last) << c.type;
    EXPECT_EQ(dialog->titleLabel->text(), LocalizedUtil::t(c.title));
    EXPECT_FALSE(content->GetChild(0)->GetChild(0)->gameObject()->GetComponent<Engine::Text>()->text().empty());
    // Closes the dialog before the next pass, which takes whatever is last in the top group for
    // its own.
    menu->Back(true);
    Frames(2);
  }
}

}  // namespace
}  // namespace Gomoku::Test
