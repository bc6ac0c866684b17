// The friends page and its search panels on the game's templates: the dots
// from the server's counts, the lists and their placeholders, the rows of
// the phone and TV panels, requests answered, and replies after a close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/Defines.h"
#include "framework/localization/LocalizedUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendListItem.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/RedPoint.h"
#include "screens/shell/SearchNode.h"
#include "screens/shell/TabBtn.h"
#include "tests/screens/shell/SocialFixture.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;

using Shell::FriendBoard;

// Plays the server for the friends page: a test opens it, switches tabs or presses buttons,
// answers or fails the requests by name, and reads dots, placeholder and panel rows as plain
// strings. Stored times link the steps, as a loaded friend list sets the time from which the next
// dot request counts.
class FriendBoardTest : public SocialFixture {
 protected:
  FriendBoard* Open() {
    FriendBoard::Show();
    FriendBoard* board = FriendBoard::Ins();
    EXPECT_NE(board, nullptr);
    return board;
  }
  // Opened, with its friend list and first dots answered.
  FriendBoard* Opened() {
    FriendBoard* board = Open();
    Answer("Friend.GetFriendList", "[]");
    Answer("Friend.RedPoint", R"({"chat": 0, "friend": 0, "request": 0})");
    return board;
  }
  // Joins visibility and text in one string, so a dot that is active with a stale number differs
  // from a hidden one.
  static std::string Dot(const Shell::RedPoint* dot) {
    return dot->gameObject()->ActiveSelf() ? dot->text->text() : "hidden";
  }
  static std::string Placeholder(const FriendBoard& board) {
    return board.loadingItem->gameObject()->ActiveSelf() ? board.loadingItem->Text->text() : "";
  }
  // The phone panel's rows from the top: "header: <text>" or "<name> <buttons>".
  static std::vector<std::string> Rows(const Shell::SearchNode& panel) {
    // Reads the rows in child order and checks on the way that this order is also the one seen on
    // screen.
    std::vector<std::string> rows;
    Engine::Transform* content = panel.content->transform();
    // Starts above 0 so that a first row at y = 0 passes. Each later row must lie strictly lower,
    // so two rows at the same height fail.
    float lastY = 1;
    for (int i = 0; i < content->ChildCount(); ++i) {
      Engine::GameObject* row = content->GetChild(i)->gameObject();
      const float y = static_cast<Engine::RectTransform*>(row->transform())->AnchoredPosition().y;
      EXPECT_LT(y, lastY) << "rows stack downwards";
      lastY = y;
      // A row with a FriendListItem is a player and any other is a header. The buttons listed are
      // those the cell has references to, which tells a result or suggestion from a waiting
      // request.
      if (auto* cell = row->GetComponent<Shell::FriendListItem>())
        rows.push_back(cell->data.name + (cell->reqBtn ? " request" : "") + (cell->acceptBtn ? " accept refuse" : ""));
      else rows.push_back("header: " + row->GetComponentInChildren<Engine::Text>()->text());
    }
    return rows;
  }
  // Types the name and presses the button as a player would, so the panel's own handling of the
  // text is tested too.
  void Search(FriendBoard& board, const std::string& name) {
    board.searchNode->editBox->SetText(name);
    board.searchNode->searchBtn->onClick.Invoke();
  }
};

// A tab's count is hidden while that tab is selected. The friend count 3 gives "hidden" on the
// friend tab, and "3" once the recommendations are open.
TEST_F(FriendBoardTest, TheDotsShowTheCountsOfTheTabsNotSelected) {
  FriendBoard* board = Open();
  EXPECT_EQ(Events(), (std::vector<std::string>{"好友入口", "好友_游戏好友页面"}));
  // A device that never fetched the lists asks from 0.
  EXPECT_EQ(Last("Friend.RedPoint").param["friend"].AsLong(), 0);
  EXPECT_EQ(Last("Friend.RedPoint").param["chat"].AsLong(), 0);
  EXPECT_TRUE(Last("Friend.RedPoint").block);
  Answer("Friend.GetFriendList", "[]");
  EXPECT_EQ(Placeholder(*board), LocalizedUtil::t("FRIEND_BOARD_REFRESH_FIREND_1"));
  // The answered list stores its time even when it is empty; the next dot request below must send
  // exactly this value.
  EXPECT_FALSE(Stored("LastFriendQuery").empty());
  Answer("Friend.RedPoint", R"({"chat": 2, "friend": 3, "request": 0})");
  EXPECT_EQ(Dot(board->msgRedHot.Get()), "2");
  EXPECT_EQ(Dot(board->friendRedHot.Get()), "hidden");  // the friend tab is the one shown
  // Hidden for another reason than the friend dot: its tab is not selected, but the count is 0.
  EXPECT_EQ(Dot(board->recommendRedHot.Get()), "hidden");

  board->tabRecommdFriend->SetActive(true);
  // The recommendation tab asks with type 2, while the search panel asks with type 1.
  EXPECT_EQ(Last("Friend.Recommend").param["type"].AsInt(), 2);
  EXPECT_EQ(Last("Friend.RedPoint").param["friend"].AsLong(), std::stoll(Stored("LastFriendQuery")));
  Answer("Friend.RedPoint", R"({"chat": 0, "friend": 3, "request": 1})");
  EXPECT_EQ(Dot(board->friendRedHot.Get()), "3");
  EXPECT_EQ(Dot(board->recommendRedHot.Get()), "1");
  EXPECT_EQ(Dot(board->msgRedHot.Get()), "hidden");
  Answer("Friend.Recommend", "[" + PlayerJson(5, "ann") + "," + PlayerJson(6, "bob") + "]");
  EXPECT_EQ(Placeholder(*board), "");
  EXPECT_EQ(board->recommendScroll->Data()->size(), 2u);
  EXPECT_FALSE(board->friendScroll->gameObject()->ActiveSelf());
}

// A failed list and an empty one have different placeholder texts, so a player can tell an error
// from having no friends.
TEST_F(FriendBoardTest, FailedListsSayWhyAndFriendsShowAsPlainText) {
  FriendBoard* board = Open();
  Fail("Friend.GetFriendList");
  EXPECT_EQ(Placeholder(*board), LocalizedUtil::t("FRIEND_BOARD_REFRESH_FIREND"));
  // A failed load must not store the time, or the next count would skip friends who were never
  // shown.
  EXPECT_TRUE(Stored("LastFriendQuery").empty());
  Fail("Friend.RedPoint");
  EXPECT_EQ(Dot(board->msgRedHot.Get()), "hidden");

  board->RefreshFriend();
  Answer("Friend.GetFriendList", "[" + PlayerJson(7, "<b>cid</b>", true) + "]");
  // The scroller needs some frames before the cell for the answered friend exists.
  Run(0.1f);
  EXPECT_EQ(Placeholder(*board), "");
  auto* cell = board->friendScroll->gameObject()->GetComponentInChildren<Shell::FriendListItem>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->player->nickname->text(), "<b>cid</b>");
  EXPECT_FALSE(cell->player->nickname->SupportRichText());
  EXPECT_EQ(cell->player->statusLabel->text(), LocalizedUtil::t("PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS"));
  EXPECT_EQ(cell->player->rankName->text(), Defines::GetRankNameByScore(1200));

  board->tabRecommdFriend->SetActive(true);
  Fail("Friend.Recommend");
  EXPECT_EQ(Placeholder(*board), LocalizedUtil::t("BOOK_BOARD_REFRESH_LIST"));
}

// The panel loads its sections one after another: requests first, and recommendations only when no
// request waits. A search puts its results on top and asks for the requests again.
TEST_F(FriendBoardTest, ThePhonePanelListsResultsThenRequestsThenRecommendations) {
  FriendBoard* board = Opened();
  board->tabSearch->SetActive(true);
  ASSERT_TRUE(board->searchNode->gameObject()->ActiveSelf());
  EXPECT_FALSE(board->searchNode_TV->gameObject()->ActiveSelf());
  Answer("Friend.GetReqList", "[]");
  EXPECT_EQ(Last("Friend.Recommend").param["type"].AsInt(), 1);
  Answer("Friend.Recommend", "[]");
  EXPECT_EQ(Rows(*board->searchNode), std::vector<std::string>{});  // nothing waits, nobody to suggest

  // An empty name is stopped in the panel, so the server sees no search for it.
  Search(*board, "");
  EXPECT_EQ(Sent("User.Find"), 0u);
  Search(*board, "bob");
  EXPECT_EQ(Last("User.Find").param["name"].AsString(), "bob");
  Answer("User.Find", "[" + PlayerJson(6, "bob") + "]");
  Answer("Friend.GetReqList", "[" + PlayerJson(8, "dan") + "," + PlayerJson(9, "eve") + "]");
  EXPECT_EQ(Rows(*board->searchNode),
            (std::vector<std::string>{"header: " + LocalizedUtil::t("SEARCH_NODE_HEADER_RESULT"), "bob request",
                                      "header: " + LocalizedUtil::t("SEARCH_NODE_HEADER_REQ"), "dan accept refuse",
                                      "eve accept refuse"}));
  // The one recommendation request dates from opening the panel, when the request list was empty.
  EXPECT_EQ(Sent("Friend.Recommend"), 1u);  // requests wait: no recommendations
  EXPECT_EQ(Events().back(), "好友_查找用户");

  Search(*board, "nobody");
  Answer("User.Find", "[]");
  EXPECT_EQ(ShownTip(), LocalizedUtil::t("SEARCH_NODE_PANEL_ON_SEARCH_CLICK"));
  // The earlier result and request rows are gone too, so the tip does not stand over an old list.
  EXPECT_EQ(Rows(*board->searchNode), std::vector<std::string>{});
}

// Both answers to a request lead to a new load of the panel, so the rows come from the server's
// list and not from removing a row locally.
TEST_F(FriendBoardTest, AcceptingOrRefusingARequestReloadsThePanel) {
  FriendBoard* board = Opened();
  board->tabSearch->SetActive(true);
  Answer("Friend.RedPoint", R"({"request": 2})");
  EXPECT_EQ(Dot(board->recommendRedHot.Get()), "hidden");  // the search tab is the one shown
  Answer("Friend.GetReqList", "[" + PlayerJson(8, "dan") + "," + PlayerJson(9, "eve") + "]");
  // Counted before the press, since opening the page and the tab have already sent some of these.
  const size_t redPoints = Sent("Friend.RedPoint");
  Engine::Transform* content = board->searchNode->content->transform();
  // Child 0 is the section's header, so child 1 is the first player, here the one with id 8.
  content->GetChild(1)->gameObject()->GetComponent<Shell::FriendListItem>()->acceptBtn->onClick.Invoke();
  EXPECT_EQ(Last("Friend.Accept").param["uid"].AsInt(), 8);
  Answer("Friend.Accept", "{}");
  EXPECT_EQ(Events().back(), "好友_同意好友申请");
  EXPECT_EQ(Sent("Friend.RedPoint"), redPoints + 1);
  // The rows are cleared before the new list arrives, so an answered request cannot be pressed a
  // second time in between.
  EXPECT_EQ(content->ChildCount(), 0);
  Answer("Friend.RedPoint", "{}");
  Answer("Friend.GetReqList", "[" + PlayerJson(9, "eve") + "]");
  EXPECT_EQ(Rows(*board->searchNode),
            (std::vector<std::string>{"header: " + LocalizedUtil::t("SEARCH_NODE_HEADER_REQ"), "eve accept refuse"}));

  // A failed refusal still reloads.
  content->GetChild(1)->gameObject()->GetComponent<Shell::FriendListItem>()->refuseBtn->onClick.Invoke();
  EXPECT_EQ(Last("Friend.Refuse").param["uid"].AsInt(), 9);
  // A refusal that failed may leave the request waiting on the server; loading the list again
  // shows which it is.
  Fail("Friend.Refuse");
  EXPECT_EQ(Events().back(), "好友_拒绝好友申请");
  Answer("Friend.GetReqList", "[]");
  // With no request left, the panel goes on to recommendations, whose rows have a request button
  // in place of accept and refuse.
  Answer("Friend.Recommend", "[" + PlayerJson(10, "fay") + "]");
  EXPECT_EQ(Rows(*board->searchNode),
            (std::vector<std::string>{"header: " + LocalizedUtil::t("SEARCH_NODE_HEADER_RECOMMEND"), "fay request"}));
  content->GetChild(1)->gameObject()->GetComponent<Shell::FriendListItem>()->reqBtn->onClick.Invoke();
  Answer("Friend.Request", "{}");
  EXPECT_EQ(ShownTip(), LocalizedUtil::t("SEARCH_NODE_PANEL_ON_REQ_CLICK"));
  EXPECT_EQ(Events().back(), "好友_申请加好友");
}

// The TV panel shows a single section at a time and switches the nodes for it, where the phone
// panel stacks its sections in one list.
TEST_F(FriendBoardTest, TheTvPanelShowsOneSectionWithTheCellsNodeOfIt) {
  // Must be set before the page opens and the search tab is selected, so that the TV panel is the
  // one in use.
  client->config.tvMode = true;
  FriendBoard* board = Opened();
  board->tabSearch->SetActive(true);
  ASSERT_TRUE(board->searchNode_TV->gameObject()->ActiveSelf());
  EXPECT_FALSE(board->searchNode->gameObject()->ActiveSelf());
  Answer("Friend.RedPoint", "{}");
  Answer("Friend.GetReqList", "[" + PlayerJson(8, "dan") + "]");
  EXPECT_FALSE(Shell::SearchNode_TV::isSearchMode);
  EXPECT_TRUE(board->searchNode_TV->req->ActiveSelf());
  board->searchNode_TV->editBox->SetText("bob");
  board->searchNode_TV->searchBtn->onClick.Invoke();
  EXPECT_EQ(Sent("User.Find"), 1u);  // the hidden phone panel does not answer the shared button
  Answer("User.Find", "[" + PlayerJson(6, "bob") + "]");
  Run(0.1f);
  EXPECT_TRUE(Shell::SearchNode_TV::isSearchMode);
  EXPECT_TRUE(board->searchNode_TV->searchResult->ActiveSelf());
  EXPECT_FALSE(board->searchNode_TV->req->ActiveSelf());
  EXPECT_FALSE(board->searchNode_TV->recommend->ActiveSelf());
  EXPECT_EQ(board->searchNode_TV->scroller->Data()->size(), 1u);
  // Still the request from opening the tab. On the phone panel a search result is followed by a
  // new load of the requests.
  EXPECT_EQ(Sent("Friend.GetReqList"), 1u);  // no other section follows
  auto* cell = board->searchNode_TV->scroller->gameObject()->GetComponentInChildren<Shell::FriendListItem_TV>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->data.name, "bob");
  // The cell holds a node for each kind of section and shows the one that fits the search.
  EXPECT_TRUE(cell->searchNode->ActiveSelf());
  EXPECT_FALSE(cell->reqNode->ActiveSelf());
}

// The page closes with its first two requests still open, and their answers arrive when it no
// longer exists.
TEST_F(FriendBoardTest, RepliesAfterTheCloseAreDropped) {
  Open();
  menu->Back(true);
  Run(kFrame);
  EXPECT_EQ(FriendBoard::Ins(), nullptr);
  Answer("Friend.GetFriendList", "[" + PlayerJson(7, "cid") + "]");
  Answer("Friend.RedPoint", R"({"chat": 4})");
  // The friend list's handler stores this time on success, so an empty value shows that the late
  // reply did not reach it.
  EXPECT_TRUE(Stored("LastFriendQuery").empty());
}

}  // namespace
}  // namespace Gomoku::Test
