// The follows page on the game's templates: the per-player stamp of the
// followers' view and the new-followers dot it feeds, the placeholders, the
// cells of each tab, and no reload on TV when a covering page closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/TabBtn.h"
#include "tests/screens/shell/SocialFixture.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;
using Shell::FollowBoard;

// Opens the follows page for a player with a known id and plays the server: each test answers the
// page's pending requests by name, then reads the placeholder, the dot or a cell. The id matters
// because the time of the last look at the followers is stored under it.
class FollowBoardTest : public SocialFixture {
 protected:
  void SetUp() override {
    SocialFixture::SetUp();
    client->player.me = std::make_shared<PlayerInfo>();
    client->player.me->id = 42;
  }
  FollowBoard* Open() {
    FollowBoard::Show();
    return Find<FollowBoard>("");
  }
  // Gives an empty string when the loading line is hidden, so one comparison covers both its
  // visibility and its text.
  static std::string Placeholder(const FollowBoard& board) {
    return board.loading->gameObject()->ActiveSelf() ? board.loading->Text->text() : "";
  }
  static std::string Dot(const FollowBoard& board) {
    return board.redPoint->ActiveSelf() ? board.redPointLabel->text() : "hidden";
  }
};

// Goes from the follows tab to the followers tab and back. The first count asks from 0; loading
// the followers stores a time, and the second count must ask from exactly that time.
TEST_F(FollowBoardTest, ViewingTheFollowersMovesTheStampTheDotCountsFrom) {
  FollowBoard* board = Open();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(FollowBoard::type, 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"关注_我的关注", "关注入口"}));
  Answer("Follow.GetList", "[]");
  EXPECT_EQ(Placeholder(*board), LocalizedUtil::t("FOLLOW_BOARD_REFRESH"));
  EXPECT_EQ(Last("Follow.GetNewFollowCount").param["time"].AsLong(), 0);  // never viewed
  Answer("Follow.GetNewFollowCount", "0");
  EXPECT_EQ(Dot(*board), "hidden");

  board->tabFollower->SetActive(true);
  EXPECT_EQ(FollowBoard::type, 2);
  Answer("Follow.GetFollowList", "[]");
  EXPECT_EQ(Placeholder(*board), LocalizedUtil::t("FOLLOW_BOARD_REFRESH_1"));
  // The key starts with the player's id, 42 here, so two players on one device keep separate
  // stamps.
  const int64_t stamp = OriPlugin::Security::EncryptedPrefs::GetLong("42_lastQueryFollowTime", 0);
  EXPECT_GT(stamp, 0);
  // Still the one request from opening the page: the followers tab shows the new followers itself
  // and needs no dot.
  EXPECT_EQ(Sent("Follow.GetNewFollowCount"), 1u);  // counted on the follows tab only

  board->tabFollow->SetActive(true);
  Answer("Follow.GetList", "[" + PlayerJson(5, "<b>ann</b>") + "]");
  EXPECT_EQ(Last("Follow.GetNewFollowCount").param["time"].AsLong(), stamp);
  Answer("Follow.GetNewFollowCount", "2");
  EXPECT_EQ(Dot(*board), "2");
  // Gives the scroller time to build its cells from the answered list before one is looked up.
  Run(0.1f);
  auto* cell = board->scroll->gameObject()->GetComponentInChildren<Shell::FollowerListItem>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->player->nickname->text(), "<b>ann</b>");
  EXPECT_FALSE(cell->player->nickname->SupportRichText());
  EXPECT_EQ(cell->player->statusLabel->text(), LocalizedUtil::t("PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS_1"));
  // A followed player's cell offers the history button and no follow time; a follower's cell in
  // the next test has it the other way round.
  EXPECT_TRUE(cell->historyBtn->ActiveSelf());
  EXPECT_FALSE(cell->followTimeLabel->gameObject()->ActiveSelf());
  board->refresh();
  EXPECT_EQ(Dot(*board), "hidden");  // each load hides it first
  // Fails the list that refresh asked for, which must give a different text from that of an empty
  // list.
  Fail("Follow.GetList");
  EXPECT_EQ(Placeholder(*board), LocalizedUtil::t("BOOK_BOARD_REFRESH_LIST"));
}

TEST_F(FollowBoardTest, AFollowerIsFollowedBackFromItsCell) {
  FollowBoard* board = Open();
  Answer("Follow.GetList", "[]");
  Answer("Follow.GetNewFollowCount", "1");
  board->tabFollower->SetActive(true);
  Answer("Follow.GetFollowList", R"([{"id": 5, "name": "ann", "followTime": 100}])");
  Run(0.1f);
  auto* cell = board->scroll->gameObject()->GetComponentInChildren<Shell::FollowerListItem>();
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->historyBtn->ActiveSelf());
  EXPECT_TRUE(cell->followTimeLabel->gameObject()->ActiveSelf());
  cell->followBtn->onClick.Invoke();
  EXPECT_EQ(Last("Follow.Follow").param["uid"].AsInt(), 5);
  // The cell's own data changes after the server's answer, without the list being loaded again.
  Answer("Follow.Follow", "{}");
  EXPECT_EQ(ShownTip(), LocalizedUtil::t("USER_INFO_DIALOG_ON_FOLLOW_CLICK"));
  EXPECT_TRUE(cell->data.follow);
}

// Off TV, a resume sends one more request than before; on TV it sends none.
TEST_F(FollowBoardTest, OnTvACoveringPageClosingDoesNotReload) {
  for (bool tv : {false, true}) {
    client->config.tvMode = tv;
    FollowBoard* board = Open();
    // Taken after the page has opened, so its first requests do not count towards the difference.
    const size_t before = client->network.calls.size();
    board->OnUIResume(true);
    EXPECT_EQ(client->network.calls.size(), before + (tv ? 0 : 1)) << tv;
    menu->Back(true);
    Run(kFrame);
  }
}

}  // namespace
}  // namespace Gomoku::Test
