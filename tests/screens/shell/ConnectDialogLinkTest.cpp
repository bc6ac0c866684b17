// The log-in gate on the client's real link against the fake game server:
// the player's log-in through the host lets the step through; no log-in
// data closes the gate, also when the host answers at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/ShellComponents.h"
#include "tests/client/ClientFixture.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeGameServer.h"

namespace Gomoku::Test {
namespace {

using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;

// Joins a started client to a scripted host and a fake server, so a log-in passes through the real
// link instead of a set flag. SetUp builds the menu and scripts the replies, then starts the
// client; the tests wait in Connected before they open the gate, then pump frames until the
// outcome shows.
class ConnectDialogLinkTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    UseLanguage(OriPlugin::Localization::LanguageEnum::en);
    Engine::GameObject* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    menu = ShellScene::Build(canvas).menu;
    server.Answer("User.Online", "{}");
    server.Answer("User.AsyncCoin", R"({"coin": 0})");
    server.Answer("User.UploadEndGame", "{}");
    // The init reply is scripted to come at once, so it must be in place before Start, and it
    // carries the fake server's own address for the client to connect to.
    host->Script(IdOf("init"),
                 Reply(When::Now, R"({"Config":{"GameServerURL":")" + server.Url() + R"(","CanAutoLogin":false}})"));
    client = Start();
  }
  void TearDown() override {
    // The client is destroyed and given one more frame while the base fixture is still up.
    client->Destroy();
    Frames(1);
    ClientTest::TearDown();
  }
  bool Pump(const std::function<bool()>& done) {
    return PumpUntil([] { Frames(1); }, done);
  }
  // Counts only the request frames the server received for this action, so a test can also tell a
  // repeat from a first send.
  size_t Sent(const std::string& action) {
    size_t n = 0;
    for (const std::string& frame : server.FramesOfKind("Req")) n += FakeGameServer::ActionOf(frame) == action;
    return n;
  }
  void Connected() { ASSERT_TRUE(Pump([&] { return Sent("User.Online") == 1; })); }

  FakeGameServer server;
  Client* client = nullptr;
  Shell::ModMenu* menu = nullptr;
  int ran = 0;
};

TEST_F(ConnectDialogLinkTest, ThePlayersLogInLetsTheStepThrough) {
  Connected();  // online, not logged in
  server.Answer("User.Login", R"({"token": "tok-1", "id": 7, "name": "me", "avatar": 3})");
  // The delay of two frames leaves time to see the gate open before the log-in data arrives.
  host->Script(IdOf("login"), Reply(When::AfterFrames, R"({"type": "kibu", "openid": "o", "token": "t"})", 2));
  Shell::ConnectDialog::Show([&] { ++ran; });
  ASSERT_NE(menu->TopGroup(), nullptr);
  ASSERT_TRUE(Pump([&] { return ran == 1; }));
  EXPECT_TRUE(client->Network->IsLogin());
  EXPECT_EQ(menu->TopGroup(), nullptr);
  Shell::ConnectDialog::Show([&] { ++ran; });  // logged in now: at once
  EXPECT_EQ(ran, 2);
}

TEST_F(ConnectDialogLinkTest, NoLogInDataClosesTheGateWithoutTheStep) {
  Connected();
  // Covers a reply that comes after a frame and one that comes at once, when the host may answer
  // before Show has returned.
  for (When when : {When::AfterFrames, When::Now}) {
    host->Script(IdOf("login"), Reply(when, "null", 1));
    Shell::ConnectDialog::Show([&] { ++ran; });
    ASSERT_TRUE(Pump([&] { return menu->TopGroup() == nullptr; }));
    // The extra frames give a wrongly queued step the chance to run before the counter is read.
    Frames(2);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(client->Network->IsLogin());
  }
}

}  // namespace
}  // namespace Gomoku::Test
