/*
 * Runs the login module through its two ways of logging in: the account centre, played by a fake
 * that keeps its callbacks, and the native host, played by the scripted host of the fixture. A
 * stored account name at start-up selects the account centre, and start-up then waits until the
 * test fires the kept callback. Without one the host gets the log-in. The fake hangs on a static
 * pointer, so it has to be set before the client starts and cleared afterwards.
 */
#include "client/LoginModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "client/IKibuPass.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "tests/client/ClientFixture.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;

// Answers nothing by itself: AutoLogin and ShowDialog store their callback, and the test calls it
// when it wants the reply to arrive.
class FakeKibuPass : public IKibuPass {
 public:
  std::string Username() const override { return username; }
  bool IsBindCard() const override { return bindCard; }
  void SetAppID(const std::string& id) override { appId = id; }
  void AutoLogin(OnLoginData cb) override { autoLogin = std::move(cb); }
  void OpenUserCenter() override { ++userCenters; }
  void ShowDialog(const std::string&, OnLoginData cb, bool realName) override {
    dialogs.push_back(realName);
    dialogCb = std::move(cb);
  }

  std::string username;
  bool bindCard = true;
  std::string appId;
  OnLoginData autoLogin;
  OnLoginData dialogCb;
  std::vector<bool> dialogs;  // realName of each opening
  int userCenters = 0;
};

class LoginModuleTest : public ClientTest {
 protected:
  void TearDown() override {
    // The pointer is static and would otherwise carry this fake into the next test. The client is
    // destroyed next and given one frame before the base fixture is taken down.
    LoginModule::KibuPass = nullptr;
    if (client) client->Destroy();
    Frames(1);
    ClientTest::TearDown();
  }
  std::shared_ptr<FakeKibuPass> kibu = std::make_shared<FakeKibuPass>();
  Client* client = nullptr;
};

TEST_F(LoginModuleTest, AStoredAccountTurnsTheAccountCentreOnAndHoldsStartUp) {
  kibu->username = "player1";
  kibu->bindCard = false;
  LoginModule::KibuPass = kibu;
  bool started = false;
  client = Start([&] { started = true; });
  Frames(2);
  ASSERT_TRUE(kibu->autoLogin);
  EXPECT_TRUE(client->Config->UseKibu);
  EXPECT_FALSE(started);
  JObject data;
  data.Add("type", "kibu");
  // The reply is given by hand, and start-up finishes inside this call, with no frame in between.
  kibu->autoLogin(data);
  EXPECT_TRUE(started);
  EXPECT_EQ(LoginModule::LoginData["type"].AsString(), "kibu");
  // No real-name binding: the page opens after start-up went on.
  EXPECT_EQ(kibu->dialogs, std::vector<bool>{true});

  client->Login->OpenUserCenter();
  EXPECT_EQ(kibu->userCenters, 1);
  std::optional<bool> answered;
  client->Login->Login(false, [&](const JObject& d) { answered = static_cast<bool>(d); });
  ASSERT_EQ(kibu->dialogs.size(), 2u);
  // A null object stands for a log-in that brought no data; the caller still gets its answer, and
  // it converts to false.
  kibu->dialogCb(nullptr);
  EXPECT_EQ(answered, false);
}

TEST_F(LoginModuleTest, WithoutTheAccountCentreTheHostLogsInAndOutAndOnlyRealIdsAreNamed) {
  // The fake is present but has no username, and that alone leaves UseKibu off.
  LoginModule::KibuPass = kibu;
  host->Script(IdOf("login"), FakeNativeHost::Reply(FakeNativeHost::When::Now, R"({"type": "host"})"));
  client = Start();
  Frames(2);
  EXPECT_FALSE(client->Config->UseKibu);
  std::string type;
  client->Login->Login(true, [&](const JObject& d) { type = d["type"].AsString(); });
  Frames(1);
  EXPECT_EQ(type, "host");
  const auto calls = host->CallsTo(IdOf("login"));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::get<std::string>(calls[0].args[0]), R"({"autoVisitor":true})");

  const std::string device = OriPlugin::OriGameCenter::OriGameCenter::CurUid();
  NetworkModule::EvtConnect.Trigger();  // a reply for a player who never logged in
  EXPECT_EQ(OriPlugin::OriGameCenter::OriGameCenter::CurUid(), device);
  // Until now the player's id was not a real one, so the connection left the device id in place.
  // With id 12 the same event switches the game centre to "12".
  client->Player->Me()->id = 12;
  NetworkModule::EvtConnect.Trigger();
  EXPECT_EQ(OriPlugin::OriGameCenter::OriGameCenter::CurUid(), "12");

  host->RaiseEvent("User.Logout", "{}");
  Frames(1);
  EXPECT_TRUE(client->Network->Token().empty());
}

}  // namespace
}  // namespace Gomoku::Test
