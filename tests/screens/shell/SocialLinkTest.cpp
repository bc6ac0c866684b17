// The friends page and a conversation on the client's real link against the
// stand-in server: the log-in gate in front of the page (a good and a failed
// log-in), the server's lists and red points on it, and a message another
// player sends arriving on the open conversation, and a follower followed
// back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/PlayerModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/FollowBoard.h"
#include "screens/shell/FriendBoard.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/RedPoint.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/TabBtn.h"
#include "ui/lists/SimpleScroller.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/StandInPeer.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/standin/StandInServer.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LocalizedUtil;
using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;

// Drives the friends, conversation and follow pages over a real connection to a local server,
// while StandInPeer objects act as the other players. SetUp builds the canvas, gives the client
// the server's address through the scripted init reply and waits for the socket. A test then opens
// the friends page through a scripted log-in, lets a peer act and pumps frames until the page
// shows the effect. A peer's action reaches the client over a second connection, so its result is
// waited for and not read at once.
class SocialLinkTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    static_cast<Engine::RectTransform*>(canvas->transform())->SetSizeDelta({1080, 1920});
    menu = ShellScene::Build(canvas).menu;
    server = std::make_unique<StandIn::StandInServer>(StandIn::ServerOptions{});
    // Scripted between the server's creation and Start: the reply carries the server's address,
    // and the client needs it to connect.
    host->Script(IdOf("init"),
                 Reply(When::Now, R"({"Config":{"GameServerURL":")" + server->Url() + R"(","CanAutoLogin":false}})"));
    client = Start();
    ASSERT_TRUE(Pump([&] { return client->Network->Ws() && client->Network->Ws()->IsConnected(); }));
  }
  void TearDown() override {
    // The client goes first and the server last, so the connection is not cut from the far side
    // while the client still runs.
    client->Destroy();
    Frames(1);
    ClientTest::TearDown();
    server.reset();
  }
  static bool Pump(const std::function<bool()>& done) {
    return PumpUntil([] { Frames(1); }, done);
  }
  void OpenFriendsThroughTheGate(const std::string& loginData) {
    // The gate makes the native log-in call, so its reply has to be in place before the page is
    // asked for. An object with a type logs in; the text null is a failed log-in.
    host->Script(IdOf("login"), Reply(When::AfterFrames, loginData, 2));
    Shell::FriendBoard::OpenFromMainMenu();
  }
  static std::string Placeholder() {
    // Needs the page to be open, since Ins() is used without a check. A hidden loading item gives
    // an empty string, so text left on it does not count as shown.
    const Shell::LoadingItem* loading = Shell::FriendBoard::Ins()->loadingItem.Get();
    return loading->gameObject()->ActiveSelf() ? loading->Text->text() : "";
  }

  std::unique_ptr<StandIn::StandInServer> server;
  Client* client = nullptr;
  Shell::ModMenu* menu = nullptr;
};

TEST_F(SocialLinkTest, AGoodLogInOpensTheFriendsPageWithTheServersLists) {
  OpenFriendsThroughTheGate(R"({"type": "visitor"})");
  ASSERT_TRUE(Pump([] { return Shell::FriendBoard::Ins() != nullptr; }));
  EXPECT_TRUE(client->Network->IsLogin());
  ASSERT_TRUE(Pump([] { return Placeholder() == LocalizedUtil::t("FRIEND_BOARD_REFRESH_FIREND_1"); }));
  EXPECT_FALSE(Engine::Settings::Store().GetString("LastFriendQuery").empty());

  // Another player asks to be friends: the pushed request refreshes the dots.
  StandInPeer ann(server->Url(), "device-ann", [] { return int64_t{0}; });
  ASSERT_TRUE(ann.LogIn());
  EXPECT_TRUE(ann.Ask("Friend.Request", {{"uid", client->Player->Me()->id}}).ok);
  Shell::RedPoint* requests = Shell::FriendBoard::Ins()->recommendRedHot.Get();
  // The ok above only tells that the server took ann's request. The dot changes when the push
  // reaches this client, so the count is read after the dot has come up.
  ASSERT_TRUE(Pump([&] { return requests->gameObject()->ActiveSelf(); }));
  EXPECT_EQ(requests->text->text(), "1");
}

TEST_F(SocialLinkTest, AFailedLogInClosesTheGateWithoutThePage) {
  OpenFriendsThroughTheGate("null");
  ASSERT_TRUE(Pump([&] { return menu->TopGroup() == nullptr; }));
  // A few more frames, so that a page opened late would be caught by the check below.
  Frames(3);
  EXPECT_EQ(Shell::FriendBoard::Ins(), nullptr);
  EXPECT_FALSE(client->Network->IsLogin());
}

TEST_F(SocialLinkTest, AMessageFromTheOtherPlayerArrivesOnTheOpenConversation) {
  OpenFriendsThroughTheGate(R"({"type": "visitor"})");
  ASSERT_TRUE(Pump([] { return Shell::FriendBoard::Ins() != nullptr; }));
  StandInPeer bob(server->Url(), "device-bob", [] { return int64_t{0}; });
  ASSERT_TRUE(bob.LogIn());
  PlayerInfo other;
  other.id = bob.id;
  other.name = "bob";
  Shell::FriendChatBoard::Show(other);
  Shell::FriendChatBoard* board = Shell::FriendChatBoard::Ins();
  ASSERT_NE(board, nullptr);
  Frames(5);
  // The tags and the emoji test that the text arrives unchanged. Rich text has to be off as well,
  // or the tags would be taken as formatting instead of being shown as typed.
  EXPECT_TRUE(bob.Ask("Friend.SendMsg", {{"uid", client->Player->Me()->id}, {"msg", "你好 <b>there</b> 😀"}}).ok);
  Engine::Transform* rows = board->chatItemParent->transform();
  ASSERT_TRUE(Pump([&] { return rows->ChildCount() == 1; }));
  const Engine::Text* text = rows->GetChild(0)->gameObject()->GetComponentInChildren<Engine::Text>();
  EXPECT_EQ(text->text(), "你好 <b>there</b> 😀");
  EXPECT_FALSE(text->SupportRichText());
}

TEST_F(SocialLinkTest, AFollowerIsFollowedBackAndGoesOnUnfollowing) {
  OpenFriendsThroughTheGate(R"({"type": "visitor"})");
  ASSERT_TRUE(Pump([] { return Shell::FriendBoard::Ins() != nullptr; }));
  StandInPeer ann(server->Url(), "device-ann", [] { return int64_t{0}; });
  ASSERT_TRUE(ann.LogIn());
  const int me = client->Player->Me()->id;
  EXPECT_TRUE(ann.Ask("Follow.Follow", {{"uid", me}}).ok);

  Shell::FollowBoard::Show();
  Shell::FollowBoard* board = nullptr;
  // The board is looked up among the items of the top group; board stays null when none of them
  // carries it, which the assertion below catches.
  for (const OriUI::UIItem& item : menu->TopGroup()->Items())
    if (auto* found = item.Instance()->GetComponent<Shell::FollowBoard>()) board = found;
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(Pump([&] { return board->redPoint->ActiveSelf(); }));  // one new follower since never
  EXPECT_EQ(board->redPointLabel->text(), "1");
  board->tabFollower->SetActive(true);
  Shell::FollowerListItem* cell = nullptr;
  // The cell is looked up again on each pass, because the list may not have built it yet or may
  // still show another player. Once the wait ends, cell points to ann's row for the steps below.
  ASSERT_TRUE(Pump([&] {
    cell = board->scroll->gameObject()->GetComponentInChildren<Shell::FollowerListItem>();
    return cell && cell->data.id == ann.id;
  }));
  cell->followBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return cell->data.follow; }));
  board->tabFollow->SetActive(true);
  ASSERT_TRUE(Pump([&] { return !board->loading->gameObject()->ActiveSelf(); }));  // ann is followed now
  Frames(5);
  EXPECT_FALSE(board->redPoint->ActiveSelf());  // counted from the followers' view

  // Ann stops following before the tab is chosen again, so the followers go from one to none and
  // the loading item shows its text in place of a row.
  EXPECT_TRUE(ann.Ask("Follow.UnFollow", {{"uid", me}}).ok);
  board->tabFollower->SetActive(true);
  ASSERT_TRUE(Pump([&] { return board->loading->Text->text() == LocalizedUtil::t("FOLLOW_BOARD_REFRESH_1"); }));
}

}  // namespace
}  // namespace Gomoku::Test
