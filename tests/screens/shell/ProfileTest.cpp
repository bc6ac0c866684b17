// The player profile on the client's real link against the stand-in game
// server: another player's profile and its actions (friend request and
// removal, follow and unfollow, chat, a match invitation, history, report,
// score rules), the own profile with its coins, nickname and avatar changes,
// and the labels of a record without scores and in Vietnamese.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/FriendModule.h"
#include "client/PlayerModule.h"
#include "core/DeskInfo.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/json/JObject.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "screens/shell/Avatar.h"
#include "screens/shell/ChangeAvatarDialog.h"
#include "screens/shell/ChangeNickDialog.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/InformDialog.h"
#include "screens/shell/RedeemCodeDialog.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/UserInfoDialog.h"
#include "tests/client/ServiceFixture.h"
#include "tests/client/StandInPeer.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/standin/StandInServer.h"
#include "tests/support/standin/World.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LocalizedUtil;
using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;
using Shell::UserInfoDialog;

class ProfileTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    menu = ShellScene::OnNewCanvas(LanguageEnum::en).menu;
    host->Script(IdOf("init"),
                 Reply(When::Now, R"({"Config":{"GameServerURL":")" + game.Url() + R"(","CanAutoLogin":false}})"));
    UserInfoDialog::hooks = {};
  }
  void TearDown() override {
    // The hooks are static and hold lambdas that capture a test's locals by reference, so they
    // must not outlive the test. Bob and the client then go while the game server still runs.
    UserInfoDialog::hooks = {};
    bob.reset();
    if (Client* running = Client::Ins()) running->Destroy();
    Frames(1);
    ServiceTest::TearDown();
  }

  // The client started and through the log-in gate; bob online on a link of his own.
  void StartAndLogIn() {
    client = Started();
    // The host answers the log-in one frame after it is asked, so the gate is really on screen for
    // a moment before its callback sets ran.
    host->Script(IdOf("login"), Reply(When::AfterFrames, R"({"type":"kibu","openid":"o","token":"t"})", 1));
    bool ran = false;
    Shell::ConnectDialog::Show([&] { ran = true; });
    ASSERT_TRUE(PumpUntil([&] { return ran; }));
    // The id is known once the log-in has finished; reading it earlier would leave the account
    // look-ups in the tests without a key.
    myId = client->Player->Me()->id;
    bob = std::make_unique<StandInPeer>(game.Url(), "device-bob", [] { return int64_t{10000}; });
    ASSERT_TRUE(bob->LogIn());
  }
  // Passes just the id, so whatever the dialog shows comes from the server's look-up. Returns null
  // if no dialog appears before the pump gives up, which is why callers assert the result. No
  // profile may be open beforehand, or the wait would end at once on the old one.
  UserInfoDialog* Open(int id) {
    PlayerInfo basic;
    basic.id = id;
    UserInfoDialog::Show(basic);
    if (!PumpUntil([] { return UserInfoDialog::Ins() != nullptr; })) return nullptr;
    Frames(1);
    return UserInfoDialog::Ins();
  }
  // Presses and waits for the tip the reply shows.
  void PressFor(Engine::Button* button, const std::string& tip) {
    // The wait compares text alone, so a tip already showing the same words would satisfy it
    // immediately. Consecutive calls therefore expect different tips. On a mismatch the message
    // prints the wanted tip and then the one found.
    button->Press();
    EXPECT_TRUE(PumpUntil([&] { return Tip() == tip; })) << tip << " / " << Tip();
  }
  // Copies the account inside Inspect, so the result is a snapshot that can be read after the
  // callback has returned; call again after a further change. An id without an account gives a
  // default Account.
  StandIn::Account Account(int id) {
    StandIn::Account copy;
    game.Inspect([&](StandIn::World& world) {
      if (const StandIn::Account* found = world.accounts.Find(id)) copy = *found;
    });
    return copy;
  }

  // Declared before bob, so it is destroyed after him even if TearDown did not reset him first.
  StandIn::StandInServer game;
  // Not owned here: TearDown destroys the running client through Client::Ins().
  Client* client = nullptr;
  Shell::ModMenu* menu = nullptr;
  std::unique_ptr<StandInPeer> bob;
  int myId = 0;
};

TEST_F(ProfileTest, AnotherPlayersProfileShowsHisRecordAndItsActionsChangeTheServer) {
  StartAndLogIn();
  // The name and avatar are set before the dialog opens, because it shows the record as the
  // look-up returned it.
  game.Inspect([&](StandIn::World& world) {
    StandIn::Account* b = world.accounts.Find(bob->id);
    b->Name = "Bob";
    b->Avatar = 9;
  });
  UserInfoDialog* dialog = Open(bob->id);
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->isMine());
  EXPECT_EQ(dialog->nameLabel->text(), "Bob");
  EXPECT_EQ(dialog->statusLabel->text(), LocalizedUtil::t("PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS"));
  EXPECT_FALSE(dialog->meBtn->ActiveSelf());
  EXPECT_FALSE(dialog->changeNick->ActiveSelf());
  EXPECT_TRUE(dialog->otherBtn->ActiveSelf());
  // The coin label sits in a row of its own, and it is the row that gets hidden, so the parent is
  // checked.
  EXPECT_FALSE(dialog->coinLabel->transform()->Parent()->gameObject()->ActiveSelf());
  EXPECT_TRUE(dialog->addFriendBtn->ActiveSelf());
  EXPECT_FALSE(dialog->removeFriendBtn->ActiveSelf());
  EXPECT_TRUE(dialog->followBtn->ActiveSelf());
  EXPECT_EQ(dialog->rankLabel->text(), std::to_string(dialog->player.rankIndex));  // the server ranks everyone
  EXPECT_GE(dialog->player.rankIndex, 1);
  // Bob has played nothing yet, so his wins, losses and draws are all 0.
  EXPECT_EQ(dialog->gameStatusLabel->text(), LocalizedUtil::t("UserInfoDialog_statis", 0, 0, 0));
  EXPECT_NE(dialog->rScoreLabel->text().find("(1000)"), std::string::npos);

  // A stranger cannot be chatted with; the request leaves the buttons as they are.
  dialog->BtnChat->Press();
  // No pumping before this check: the refusal is shown within the press, without waiting for the
  // server.
  EXPECT_EQ(Tip(), LocalizedUtil::t("USER_INFO_DIALOG_ON_CHAT_CLICK"));
  PressFor(dialog->BtnAddFriend.Get(), LocalizedUtil::t("USER_INFO_DIALOG_ON_ADD_FRIEND_CLICK"));
  // A request is stored on the account of the player who is asked, under the sender's id. A
  // follow, further down, is stored on the follower's own account.
  EXPECT_EQ(Account(bob->id).Requests.count(myId), 1u);
  EXPECT_TRUE(dialog->addFriendBtn->ActiveSelf());

  // Follow then unfollow on the same dialog flips the pair each time.
  PressFor(dialog->BtnFollow.Get(), LocalizedUtil::t("USER_INFO_DIALOG_ON_FOLLOW_CLICK"));
  EXPECT_TRUE(dialog->player.follow);
  EXPECT_TRUE(dialog->unFollowBtn->ActiveSelf());
  EXPECT_FALSE(dialog->followBtn->ActiveSelf());
  EXPECT_EQ(Account(myId).Follows.count(bob->id), 1u);
  PressFor(dialog->BtnUnFollow.Get(), LocalizedUtil::t("USER_INFO_DIALOG_ON_UN_FOLLOW_CLICK"));
  EXPECT_FALSE(dialog->player.follow);
  EXPECT_TRUE(dialog->followBtn->ActiveSelf());
  EXPECT_EQ(Account(myId).Follows.count(bob->id), 0u);

  // The screens of other parts go through their hooks.
  std::vector<std::string> opened;
  UserInfoDialog::hooks.openHistory = [&](const FullPlayerInfo& p) { opened.push_back("history " + p.name); };
  UserInfoDialog::hooks.openScoreRule = [&](int kind) { opened.push_back("rule " + std::to_string(kind)); };
  dialog->BtnHistory->Press();
  dialog->BtnRank->Press();
  dialog->BtnScore->Press();
  // The list also fixes the order and the argument: the rank button asks for rule 1 and the score
  // button for rule 2.
  EXPECT_EQ(opened, (std::vector<std::string>{"history Bob", "rule 1", "rule 2"}));
  dialog->BtnInform->Press();
  Frames(1);
  auto* inform = Top<Shell::InformDialog>(menu);
  ASSERT_TRUE(inform);
  EXPECT_EQ(inform->playerID, bob->id);
}

TEST_F(ProfileTest, AFriendIsChattedWithRemovedAfterTheQuestionAndInvitedToAMatch) {
  StartAndLogIn();
  // Friendship is kept on both accounts, so both sides are written, and before Open so that the
  // dialog starts with the remove button.
  game.Inspect([&](StandIn::World& world) {
    world.accounts.Find(bob->id)->Friends[myId] = 1;
    world.accounts.Find(myId)->Friends[bob->id] = 1;
  });
  UserInfoDialog* dialog = Open(bob->id);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->removeFriendBtn->ActiveSelf());
  EXPECT_FALSE(dialog->addFriendBtn->ActiveSelf());
  int chats = 0;
  // Adds 1 when the hook receives bob's profile and 0 for another player's, so a count of 1 proves
  // both the call and its argument.
  UserInfoDialog::hooks.openChat = [&](const FullPlayerInfo& p) { chats += p.id == bob->id; };
  dialog->BtnChat->Press();
  EXPECT_EQ(chats, 1);

  std::shared_ptr<DeskInfo> desk;
  UserInfoDialog::hooks.openOnlineBattle = [&](std::shared_ptr<DeskInfo> d) { desk = std::move(d); };
  PressFor(dialog->BtnBattle.Get(), LocalizedUtil::t("USER_INFO_DIALOG_ON_BATTLE_CLICK"));
  // The tip and the opened desk are waited for separately, so the test does not depend on which
  // comes first.
  ASSERT_TRUE(PumpUntil([&] { return desk != nullptr; }));
  EXPECT_TRUE(client->Friend->InviteBattleRooms[desk->id]);
  // The invitation must also reach bob's link, not just be noted on the inviter's side.
  bob->Wait("Friend.OnInviteBattle");

  // Cancelled, the question changes nothing; confirmed, the pair flips.
  dialog->BtnRemoveFriend->Press();
  Frames(1);
  auto* question = Top<Shell::CommonDialog>(menu);
  ASSERT_TRUE(question);
  // The question uses the plain key and the success tip the key ending in _1, so the wait below
  // cannot be met by the question's text.
  EXPECT_EQ(question->ContentText->text(), LocalizedUtil::t("USER_INFO_DIALOG_ON_REMOVE_FRIEND_CLICK"));
  question->BtnConfirm->Press();
  EXPECT_TRUE(PumpUntil([&] { return Tip() == LocalizedUtil::t("USER_INFO_DIALOG_ON_REMOVE_FRIEND_CLICK_1"); }));
  EXPECT_TRUE(dialog->addFriendBtn->ActiveSelf());
  EXPECT_FALSE(dialog->removeFriendBtn->ActiveSelf());
  EXPECT_EQ(Account(myId).Friends.count(bob->id), 0u);
}

TEST_F(ProfileTest, TheOwnProfileShowsTheCoinsAndTakesTheNewNicknameAndAvatar) {
  StartAndLogIn();
  UserInfoDialog* dialog = Open(myId);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isMine());
  EXPECT_TRUE(dialog->meBtn->ActiveSelf());
  EXPECT_FALSE(dialog->otherBtn->ActiveSelf());
  EXPECT_TRUE(dialog->changeNick->ActiveSelf());
  EXPECT_FALSE(dialog->statusLabel->transform()->Parent()->gameObject()->ActiveSelf());
  EXPECT_EQ(dialog->coinLabel->text(), std::to_string(client->Player->Coin()));
  // A gift code's coins reach the open profile through its hook.
  client->Player->SetCoin(321);
  // Calling an empty std::function throws, so the test first asserts that the open profile has set
  // the hook. A result of true means a profile took the new amount.
  ASSERT_TRUE(Shell::RedeemCodeDialog::RefreshProfileCoin);
  EXPECT_TRUE(Shell::RedeemCodeDialog::RefreshProfileCoin());
  EXPECT_EQ(dialog->coinLabel->text(), "321");

  dialog->BtnChangeNick->Press();
  Frames(1);
  auto* nick = Top<Shell::ChangeNickDialog>(menu);
  ASSERT_TRUE(nick);
  EXPECT_EQ(nick->editBox->text(), client->Player->Me()->name);
  nick->editBox->SetText("Ann棋手");
  nick->BtnConfirm->Press();
  // The nickname dialog lies over the profile, so the profile being on top again marks the
  // accepted change. It must be the same dialog object, updated in place rather than reopened.
  ASSERT_TRUE(PumpUntil([&] { return Top<UserInfoDialog>(menu) == dialog; }));
  EXPECT_EQ(dialog->nameLabel->text(), "Ann棋手");
  EXPECT_EQ(Account(myId).Name, "Ann棋手");

  dialog->BtnAvatar->Press();
  Frames(1);
  auto* grid = Top<Shell::ChangeAvatarDialog>(menu);
  ASSERT_TRUE(grid);
  // Cells count from 0 and avatars from 1, so index 11 picks avatar 12, the number expected on the
  // client, on the server and as the sprite's name.
  grid->Cells()[11]->button->Press();
  grid->BtnConfirm->Press();
  ASSERT_TRUE(PumpUntil([&] { return client->Player->Me()->avatar.OptInt(0) == 12; }));
  EXPECT_EQ(Account(myId).Avatar, 12);
  Frames(2);
  EXPECT_EQ(std::string(dialog->avatar->sprite()->Name()), "12");

  menu->Back(true);
  Frames(1);
  // After the profile has closed, the hook may be either unset or return false; both mean that no
  // profile took the coins.
  EXPECT_FALSE(Shell::RedeemCodeDialog::RefreshProfileCoin && Shell::RedeemCodeDialog::RefreshProfileCoin());
}

TEST_F(ProfileTest, AnOwnAddressAvatarHidesTheRenameAndIgnoresAvatarClicks) {
  StartAndLogIn();
  // The picture itself does not matter here: the checks rest on the avatar being an address
  // instead of a number. It is set before Open so that the look-up returns it.
  game.Inspect([&](StandIn::World& world) { world.accounts.Find(myId)->Avatar = "http://127.0.0.1:1/me.png"; });
  UserInfoDialog* dialog = Open(myId);
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->changeNick->ActiveSelf());
  dialog->BtnAvatar->Press();
  Frames(1);
  // The profile is still on top, so the press opened no avatar grid over it.
  EXPECT_EQ(Top<UserInfoDialog>(menu), dialog);
}

// Calls Show directly instead of Open, which would pump for a dialog that is not expected. The
// failure shows itself as a tip, and the two further frames give a dialog time to appear before
// the check for null.
TEST_F(ProfileTest, AFailedLookUpOpensNothing) {
  StartAndLogIn();
  PlayerInfo nobody;
  nobody.id = 424242;
  UserInfoDialog::Show(nobody);
  ASSERT_TRUE(PumpUntil([&] { return !Tip().empty(); }));
  Frames(2);
  EXPECT_EQ(UserInfoDialog::Ins(), nullptr);
}

TEST_F(ProfileTest, ARecordWithoutScoresShowsEmptyScoreLabelsAndVietnameseFits) {
  // No log-in is needed: the record is handed straight to the overlay, bypassing the server's
  // look-up.
  client = Started();
  // The language is switched before the dialog is shown, so its texts and label sizes are laid out
  // for Vietnamese from the start.
  UseLanguage(LanguageEnum::vi);
  // The record leaves out both scores, which must give empty labels and not a 0. Its rankIndex of
  // 0 stands for unranked, so the rank label shows a text in place of the number.
  const FullPlayerInfo record(JObject::Parse(R"({"id": 5, "name": "Lan", "avatar": 3, "win": 3, "lose": 1, "draw": 0,
                                                 "rankIndex": 0})"));
  menu->Overlay(UserInfoDialog::UINames, {record});
  Frames(1);
  UserInfoDialog* dialog = UserInfoDialog::Ins();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->rScoreLabel->text(), "");
  EXPECT_EQ(dialog->nScoreLabel->text(), "");
  EXPECT_EQ(dialog->gameStatusLabel->text(), LocalizedUtil::t("UserInfoDialog_statis", 3, 1, 0));
  EXPECT_EQ(dialog->rankLabel->text(), LocalizedUtil::t("USER_INFO_DIALOG_ON_UI_SHOW"));
  // 3 wins out of 3 + 1 + 0 games make 75%.
  EXPECT_EQ(dialog->winRateLabel->text(), "75%");
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(dialog->labels.empty());
  for (const auto& label : dialog->labels) {
    EXPECT_EQ(label->FontSize(), 44);
    EXPECT_FLOAT_EQ(label->gameObject()->GetComponent<Engine::RectTransform>()->rect().width, 390);
  }
  EXPECT_EQ(dialog->gameStatusLabel->FontSize(), 44);
  // The statistics line gets a wider box than the labels in the list, 450 against 390, at the same
  // font size of 44.
  EXPECT_FLOAT_EQ(dialog->gameStatusLabel->gameObject()->GetComponent<Engine::RectTransform>()->rect().width, 450);
  EXPECT_EQ(dialog->nScoreLabel->FontSize(), 44);
}

}  // namespace
}  // namespace Gomoku::Test
