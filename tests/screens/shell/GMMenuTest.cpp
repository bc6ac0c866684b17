// The developer overlay against the fake game server: its four server
// buttons send the coin and score changes and adopt the answers while
// logged in, and are refused with a toast while not; the fifth gives the
// low-coins gift back; the menu scene of a debug build carries it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/GMMenu.h"
#include "screens/shell/MenuScene.h"
#include "screens/shell/ShellComponents.h"
#include "tests/client/ServiceFixture.h"
#include "tests/screens/shell/ScreenProbes.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeGameServer.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;
using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;

// Each value is also the index handed to ButtonRect, so the order must match the overlay's buttons
// from 0 to 4. Moving a name would send its click to another button.
enum Button { kCoinUp, kCoinDown, kScoreUp, kScoreDown, kResetPoor };

class GMMenuTest : public ServiceTest {
 protected:
  // The canned answers and the init reply carrying the fake server's URL are in place before
  // Started() brings the client up. No log-in happens here, so a test begins logged out and calls
  // LogIn() when it needs an account.
  void SetUp() override {
    ServiceTest::SetUp();
    menu = ShellScene::OnNewCanvas(LanguageEnum::zh).menu;
    for (const char* action : {"User.Online", "User.UploadEndGame", "User.RemoveAD"}) game.Answer(action, "{}");
    game.Answer("User.AsyncCoin", R"({"coin": 0})");
    game.Answer("User.Login", R"({"token": "tok-1", "id": 7, "name": "me", "avatar": 3})");
    // The answers are fixed totals, not sums: whatever change is sent, the coins become 4321 and
    // the score 1210. That tells an adopted answer from one worked out locally by adding the
    // change.
    game.Answer("User.GMChangeCoin", R"({"coin": 4321})");
    game.Answer("User.GMChangeScore", R"({"nScore": 1210})");
    host->Script(IdOf("init"),
                 Reply(When::Now, R"({"Config":{"GameServerURL":")" + game.Url() + R"(","CanAutoLogin":false}})"));
    Engine::GUI::Reset();
    Engine::GameObject::Create("GMMenu")->AddComponent<Shell::GMMenu>();
    Engine::GUI::Redraw();
    client = Started();
  }
  // Takes things down in the reverse of SetUp: the client goes first, a frame passes, and only
  // then does the base fixture clean up.
  void TearDown() override {
    Engine::GUI::Reset();
    if (Client* running = Client::Ins()) running->Destroy();
    Frames(1);
    ServiceTest::TearDown();
  }

  // The host's reply comes one frame late, so the log-in finishes only while PumpUntil runs
  // frames. The dialog's callback sets the flag, and the network state is checked separately.
  void LogIn() {
    host->Script(IdOf("login"), Reply(When::AfterFrames, R"({"type":"kibu","openid":"o","token":"t"})", 1));
    bool ran = false;
    Shell::ConnectDialog::Show([&] { ran = true; });
    ASSERT_TRUE(PumpUntil([&] { return ran; }));
    ASSERT_TRUE(client->Network->IsLogin());
  }
  // A click on the button, and the redraw that answers it.
  static void Click(Button button) {
    const Engine::Rect r = Shell::GMMenu::ButtonRect(button);
    const Engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // Down and up land on the same point before a single redraw, so the overlay gets the whole
    // click at once.
    Engine::GUI::PointerDown(centre);
    Engine::GUI::PointerUp(centre);
    Engine::GUI::Redraw();
  }
  // Keeps the raw request frames in the order the server lists them, so size() counts the sends
  // and back() is the latest one.
  std::vector<std::string> Sent(const std::string& action) const {
    std::vector<std::string> frames;
    for (const std::string& frame : game.FramesOfKind("Req"))
      if (FakeGameServer::ActionOf(frame) == action) frames.push_back(frame);
    return frames;
  }
  static void ClearTip() {
    // Empties the last toast so that its text cannot satisfy the next case's check. It does
    // nothing while no tip exists.
    if (Shell::CommonTip* tip = Shell::CommonTip::Ins(); tip && tip->Content) tip->Content->SetText("");
  }

  FakeGameServer game;
  Client* client = nullptr;
  Shell::ModMenu* menu = nullptr;
};

struct ServerCase {
  Button button;
  const char* action;
  // The text searched for in the sent frame, closing brace included. Without the brace, "delay":10
  // would also be found in "delay":1000; with it, the change must be the object's last member.
  const char* delay;
};
constexpr ServerCase kServerCases[] = {
    {kCoinUp, "User.GMChangeCoin", R"("delay":1000})"},
    {kCoinDown, "User.GMChangeCoin", R"("delay":-1000})"},
    {kScoreUp, "User.GMChangeScore", R"("delay":10})"},
    {kScoreDown, "User.GMChangeScore", R"("delay":-10})"},
};

TEST_F(GMMenuTest, LoggedInTheButtonsChangeCoinsAndScoreOnTheServer) {
  LogIn();
  for (const ServerCase& c : kServerCases) {
    SCOPED_TRACE(c.delay);
    // Two cases share each action, so the wait is for one more frame than before. The coin-down
    // case, for example, starts with one coin request already sent.
    const size_t before = Sent(c.action).size();
    // The score-up case leaves 1210 behind; zeroing it makes the score-down case prove that its
    // own answer was adopted.
    client->Player->Me()->nScore = 0;
    ClearTip();
    Click(c.button);
    ASSERT_TRUE(PumpUntil([&] { return Sent(c.action).size() == before + 1 && Tip() == "GM成功"; }));
    const std::string frame = Sent(c.action).back();
    EXPECT_NE(frame.find(c.delay), std::string::npos) << frame;
    if (c.button == kCoinUp || c.button == kCoinDown) EXPECT_EQ(client->Player->Coin(), 4321);
    else EXPECT_EQ(client->Player->Me()->nScore.value_or(-1), 1210);
  }
  // The loop sent two coin requests, so this click makes three. The extra redraw brings no new
  // pointer input and must not send a fourth, which would have five more frames to show up.
  Click(kCoinUp);
  Engine::GUI::Redraw();  // a click answers once
  ASSERT_TRUE(PumpUntil([&] { return Sent("User.GMChangeCoin").size() == 3; }));
  Frames(5);
  EXPECT_EQ(Sent("User.GMChangeCoin").size(), 3u);
}

TEST_F(GMMenuTest, LoggedOutTheServerButtonsAreRefusedWithAToast) {
  for (const ServerCase& c : kServerCases) {
    SCOPED_TRACE(c.delay);
    ClearTip();
    Click(c.button);
    EXPECT_EQ(Tip(), "请先进入联网模式");
  }
  // Gives a request sent despite the refusal some frames to reach the server before its absence is
  // checked.
  Frames(3);
  EXPECT_TRUE(Sent("User.GMChangeCoin").empty());
  EXPECT_TRUE(Sent("User.GMChangeScore").empty());
}

TEST_F(GMMenuTest, TheResetGivesTheLowCoinsGiftBackForTheDay) {
  // Starts from 0 so that the 3 can only come from the reset button.
  client->Player->SetNormalAdTimes(0);
  Click(kResetPoor);
  EXPECT_EQ(client->Player->NormalAdTimes(), 3);
  Click(kCoinUp);  // logged out: refused, the gift count untouched
  EXPECT_EQ(client->Player->NormalAdTimes(), 3);
}

// Unlike GMMenuTest, this fixture creates no overlay by hand, so the one counted must come from
// the scene build.
class GMMenuSceneTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    Engine::RegisterUiComponents();
  }
};

TEST_F(GMMenuSceneTest, TheMenuSceneOfADebugBuildCarriesTheOverlay) {
  Shell::MenuScene::Build({1080, 1920});
  int overlays = 0;
  // Looks at root objects only, so an overlay placed under another object would not be counted,
  // and a second one at the root fails the test too.
  for (Engine::GameObject* root : Engine::World::RootObjects()) overlays += root->GetComponent<Shell::GMMenu>() ? 1 : 0;
  EXPECT_EQ(overlays, 1);
}

}  // namespace
}  // namespace Gomoku::Test
