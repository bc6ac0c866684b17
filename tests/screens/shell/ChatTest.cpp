// The conversation list and screen on the game's templates: time lines
// after a pause, the message limit in UTF-16 units, pushed messages, the
// list's edit mode and stamp, other players' texts without markup, the
// senders' avatars on the rows, and the report dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/FriendModule.h"
#include "framework/localization/LocalizedUtil.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/rpc/RPCReq.h"
#include "screens/shell/ChatListBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/TimeUtil.h"
#include "screens/shell/WatchMsgItem.h"
#include "tests/screens/shell/SocialFixture.h"
#include "ui/lists/SimpleScroller.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;

using Shell::FriendChatBoard;
using OriPlugin::Data::Json::JObject;

constexpr int64_t kTen = 1'767'261'600;  // a morning at 10:00:00 somewhere

// Drives the chat boards without a server: a test opens a board, answers its recorded requests by
// action name and reads the resulting rows back as short strings. Incoming messages are raised
// through Push(), the way the friend module announces them.
class ChatTest : public SocialFixture {
 protected:
  FriendChatBoard* OpenWithBob() {
    PlayerInfo bob;
    bob.id = 6;
    // The markup lets a test tell a nickname shown as typed from one that was rendered as rich
    // text.
    bob.name = "<i>bob</i>";
    FriendChatBoard::Show(bob);
    return FriendChatBoard::Ins();
  }
  // The rows from the top: "time <text>", "mine <text>" or "opp <text>".
  static std::vector<std::string> Rows(const FriendChatBoard& board) {
    std::vector<std::string> rows;
    Engine::Transform* parent = board.chatItemParent->transform();
    // Sibling order is the order from top to bottom, so the strings also check where a row was
    // inserted.
    for (int i = 0; i < parent->ChildCount(); ++i) {
      Engine::GameObject* row = parent->GetChild(i)->gameObject();
      const std::string& name = row->Name();
      // The kind comes from the row object's name: \"Time\" is looked for first, then \"Mine\",
      // and whatever has neither counts as the other player's. Renaming the templates would change
      // the result.
      const std::string kind = name.find("Time") != std::string::npos ? "time" : name.find("Mine") != std::string::npos ? "mine" : "opp";
      rows.push_back(kind + " " + row->GetComponentInChildren<Engine::Text>()->text());
    }
    return rows;
  }
  // Joins the text into the JSON unescaped, so it must not hold quotes or backslashes. The same
  // goes for Push().
  static std::string Message(int64_t time, const std::string& text, bool me) {
    return R"({"time": )" + std::to_string(time) + R"(, "msg": ")" + text + R"(", "me": )" + (me ? "true" : "false") + "}";
  }
  static void Push(int from, const std::string& text) {
    JObject param = JObject::Parse(R"({"user": {"id": )" + std::to_string(from) + R"(}, "msg": ")" + text + "\"}");
    // Triggers the event directly, so its listeners have run by the time Push() returns and no
    // frame is needed before checking the rows.
    FriendModule::EventOnRecvChat.Trigger({OriPlugin::RPC::RPCReq::Create(0, "Friend.OnRecvChat", param)});
  }
  // The list's cells in the order of their conversations.
  static std::vector<Shell::ChatListItem*> Cells(const Shell::ChatListBoard& list) {
    auto cells = list.msgScroll->gameObject()->GetComponentsInChildren<Shell::ChatListItem>();
    // Sorting by player id gives the tests fixed indices, whatever order the scroller's children
    // are in.
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->playerInfo.id < b->playerInfo.id; });
    return cells;
  }
  // The string constructor can only repeat a single char, while the characters used here take
  // several bytes each in UTF-8.
  static std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  }
};

TEST_F(ChatTest, AMessageAfterAPauseOfOverAMinuteGetsATimeLine) {
  FriendChatBoard* board = OpenWithBob();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->nickname->text(), "<i>bob</i>");
  EXPECT_FALSE(board->nickname->SupportRichText());
  EXPECT_EQ(Last("Friend.GetChatDetail").param["uid"].AsInt(), 6);
  // The first message gets a time line as nothing precedes it. The second follows after 50 s and
  // gets none. The third comes 120 - 50 = 70 s after the second, more than a minute, and gets one.
  Answer("Friend.GetChatDetail", "[" + Message(kTen, "<b>hi</b>", false) + "," + Message(kTen + 50, "hello", true) + "," +
                                     Message(kTen + 120, "play?", false) + "]");
  EXPECT_EQ(Rows(*board), (std::vector<std::string>{"time " + Shell::TimeUtil::FormatTime(kTen), "opp <b>hi</b>", "mine hello",
                                                    "time " + Shell::TimeUtil::FormatTime(kTen + 120), "opp play?"}));
  EXPECT_EQ(board->lastTime, kTen + 120);
  // Lets the scroll finish while the board still exists.
  Run(0.5f);  // the move to the newest row runs out
}

// Covers the three ways a row comes about: loaded with the history, pushed by the other player and
// sent from the box. Bob is built here because OpenWithBob() gives him no avatar.
TEST_F(ChatTest, EachMessageRowShowsItsSendersAvatar) {
  client->player.me = std::make_shared<PlayerInfo>();
  client->player.me->id = 42;
  client->player.me->avatar = 4;
  PlayerInfo bob;
  bob.id = 6;
  bob.avatar = 9;
  FriendChatBoard::Show(bob);
  FriendChatBoard* board = FriendChatBoard::Ins();
  ASSERT_NE(board, nullptr);
  Answer("Friend.GetChatDetail", "[" + Message(kTen, "hi", false) + "," + Message(kTen + 5, "hello", true) + "]");
  Push(6, "again");
  board->input->SetText("bye");
  board->sendBtn->onClick.Invoke();
  // The sent row appears with the answer, so without this there would be no \"bye\" to find.
  Answer("Friend.SendMsg", R"({"msg": "bye"})");
  // The rows after the time line: bob's, mine, bob's pushed one, my sent one.
  std::vector<std::string> avatars;
  Engine::Transform* parent = board->chatItemParent->transform();
  for (int i = 0; i < parent->ChildCount(); ++i) {
    auto* row = parent->GetChild(i)->gameObject()->GetComponent<Shell::WatchMsgItem>();
    // Time lines carry no sender, so rows without a message item or an avatar are passed over. A
    // numbered avatar's sprite is named after its number, hence \"hi 9\".
    if (row && row->avatar) avatars.push_back(row->msg->text() + " " + row->avatar->sprite()->Name());
  }
  EXPECT_EQ(avatars, (std::vector<std::string>{"hi 9", "hello 4", "again 9", "bye 4"}));
  Run(0.5f);
}

TEST_F(ChatTest, TheLimitCountsUtf16UnitsAndASentMessageJoinsTheRows) {
  FriendChatBoard* board = OpenWithBob();
  Answer("Friend.GetChatDetail", "[" + Message(kTen, "old", true) + "]");
  // An empty message is refused with a tip of its own, and the zero sends checked further down
  // include this press.
  board->input->SetText("");
  board->sendBtn->onClick.Invoke();
  EXPECT_EQ(ShownTip(), LocalizedUtil::t("WATCH_CHAT_PANEL_ON_SEND_CLICK"));

  // This text has 75 characters but 49 * 3 + 25 * 4 + 1 = 248 bytes. A byte count would refuse it,
  // and a character count would accept the 101 units tried next, so only a count in UTF-16 units
  // passes both checks.
  const std::string hundred = Repeat("汉", 49) + Repeat("😀", 25) + "a";  // 49 + 50 + 1 units
  ASSERT_EQ(Engine::Utf8::Utf16Length(hundred), 100u);
  board->input->SetText(hundred + "字");
  board->sendBtn->onClick.Invoke();
  EXPECT_EQ(ShownTip(), LocalizedUtil::t("WATCH_CHAT_PANEL_ON_SEND_CLICK_1"));
  EXPECT_EQ(Sent("Friend.SendMsg"), 0u);

  board->input->SetText(hundred);
  board->sendBtn->onClick.Invoke();
  ASSERT_EQ(Sent("Friend.SendMsg"), 1u);
  EXPECT_EQ(Last("Friend.SendMsg").param["msg"].AsString(), hundred);
  EXPECT_EQ(Last("Friend.SendMsg").param["uid"].AsInt(), 6);
  // A failed send adds no row: the two are still the time line and the loaded message.
  Fail("Friend.SendMsg");
  EXPECT_EQ(board->input->text(), hundred);  // kept for another try
  EXPECT_EQ(Rows(*board).size(), 2u);

  board->sendBtn->onClick.Invoke();
  // Only a successful answer empties the box and adds the row, here with a new time line above it.
  Answer("Friend.SendMsg", "{\"msg\": \"" + hundred + "\"}");
  EXPECT_EQ(board->input->text(), "");
  const auto rows = Rows(*board);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[2].substr(0, 4), "time");  // long after the loaded message
  EXPECT_EQ(rows[3], "mine " + hundred);
}

TEST_F(ChatTest, APushFromTheOtherPlayerJoinsTheRowsAndAnotherOnlyTips) {
  FriendChatBoard* board = OpenWithBob();
  Answer("Friend.GetChatDetail", "[]");
  // The hook is tested before it is called because calling an empty std::function throws.
  EXPECT_TRUE(FriendModule::screens.ChatOpen && FriendModule::screens.ChatOpen());
  Push(6, "<color=red>now</color>");
  EXPECT_EQ(Rows(*board), std::vector<std::string>{"opp <color=red>now</color>"});
  // A pushed message gets no time line and leaves lastTime where it was, at 0 for the empty
  // history.
  EXPECT_EQ(board->lastTime, 0);
  // Player 9 isn't the one in this chat, so the text must not land among Bob's rows and just a tip
  // appears.
  Push(9, "psst");
  EXPECT_EQ(ShownTip(), LocalizedUtil::t("MOD_FRIEND_ON_RECV_CHAT"));
  EXPECT_EQ(Rows(*board).size(), 1u);

  menu->Back(true);
  Run(kFrame);
  EXPECT_FALSE(FriendModule::screens.ChatOpen());
  // Nothing is checked afterwards: the push passes if no handler of the closed board is reached
  // and brings the test down.
  Push(6, "after the close");  // nobody listens
}

TEST_F(ChatTest, TheListStoresItsStampAndRemovesAConversationInEditMode) {
  Shell::ChatListBoard::Show();
  Shell::ChatListBoard* list = Shell::ChatListBoard::Ins();
  ASSERT_NE(list, nullptr);
  // The loading item shows one text while the request is open and another once the answer turns
  // out empty.
  EXPECT_EQ(list->loading->Text->text(), LocalizedUtil::t("CHAT_LIST_BOARD_REFRESH_2"));
  Answer("Friend.GetChatList", "[]");
  EXPECT_EQ(list->loading->Text->text(), LocalizedUtil::t("CHAT_LIST_BOARD_REFRESH_3"));
  EXPECT_FALSE(list->editBtn->ActiveSelf());
  // The stamp is stored even when the list came back empty.
  EXPECT_FALSE(Stored("LastChatQuery").empty());

  list->Refresh();
  Answer("Friend.GetChatList", R"([{"id": 6, "name": "bob", "msg": {"time": 100, "msg": "<b>see you</b>"}},
                                   {"id": 7, "name": "cid", "msg": {"time": 100, "msg": "ok"}}])");
  // The scroller needs some frames to lay out its cells before they can be looked up.
  Run(0.1f);
  EXPECT_TRUE(list->editBtn->ActiveSelf());
  EXPECT_FALSE(list->loading->gameObject()->ActiveSelf());
  auto cells = Cells(*list);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->msgLabel->text(), "<b>see you</b>");
  EXPECT_FALSE(cells[0]->msgLabel->SupportRichText());
  EXPECT_FALSE(cells[0]->removeBtn->ActiveSelf());

  list->editBtn->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_EQ(list->editLabel->text(), LocalizedUtil::t("CHAT_LIST_BOARD_REFRESH"));
  Run(0.1f);
  // The cells are looked up again after the switch, as pointers from before it may no longer be
  // the ones on show.
  cells = Cells(*list);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(cells[0]->removeBtn->ActiveSelf());
  EXPECT_TRUE(cells[1]->removeBtn->ActiveSelf());
  cells[0]->removeBtn->GetComponent<Engine::Button>()->onClick.Invoke();
  EXPECT_EQ(Last("Friend.CloseChat").param["uid"].AsInt(), 6);
  // The cell disappears and edit mode ends once the server has confirmed, not on the click.
  Answer("Friend.CloseChat", "{}");
  EXPECT_FALSE(cells[0]->gameObject()->ActiveSelf());
  EXPECT_FALSE(list->editMode);
  // Opening the list and the explicit Refresh() account for two requests; editing and removing add
  // just one more.
  EXPECT_EQ(Sent("Friend.GetChatList"), 3u);
}

}  // namespace
}  // namespace Gomoku::Test
