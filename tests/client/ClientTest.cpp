/*
 * Checks the client's life from start through pause and resume to restart, together with the
 * helper that walks a list one callback at a time. Start-up is such a chain: the bridge waits for
 * the host's "init" answer, and the modules after it start only then. The tests choose when the
 * host answers, drive frames by hand, and read progress from the recorded host calls and from
 * Client::IsInited. The restart test holds on to pieces of the old client to show that late
 * answers and events no longer reach it.
 */
#include "client/Client.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "client/AsyncExt.h"
#include "core/services/ClientEvent.h"
#include "core/services/IClient.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "tests/client/ClientFixture.h"

namespace Gomoku::Test {
namespace {

using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;

TEST(AsyncExtTest, WalksInOrderOnlyOnNextAndIgnoresASecondCallback) {
  std::vector<int> seen;
  std::vector<std::function<void()>> pending;
  int done = 0;
  AsyncExt::ForEachAsync<int>(
      {1, 2, 3},
      [&](const int& item, std::function<void()> next) {
        seen.push_back(item);
        // Each step's continuation is parked here rather than called, so the test decides when the
        // walk moves on.
        pending.push_back(std::move(next));
      },
      [&] { ++done; });
  EXPECT_EQ(seen, std::vector<int>{1});
  pending[0]();
  pending[0]();  // the second call of one step takes nothing further
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  pending[1]();
  pending[2]();
  // Repeating the last continuation must not report the end twice, hence the single count in done.
  pending[2]();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(done, 1);
}

TEST_F(ClientTest, ModulesStartInTheirOrderAndTheEndComesAfterTheHostAnswers) {
  host->Script(IdOf("init"), Reply(When::AfterFrames, R"({"Config":{"CanAutoLogin":true},"LoginData":{"a":1}})", 3));
  Engine::LogCapture log;
  int calls = 0;
  // Starts as true so that the false expected later can only have been written by the callback.
  bool initedInside = true;
  Client* client = Start([&] {
    ++calls;
    initedInside = Client::IsInited();
  });
  const std::vector<std::string> expected = {"NativeModule",       "EventModule",      "AdsModule",
                                             "AnalytcsModule",     "ScriptModule",     "NetworkModule",
                                             "LoginModule",        "IAPModule",        "NotificationModule",
                                             "WordFilterModule",   "PlayerModule",     "FriendModule"};
  // The order matters because modules are started one after another from this list. Type names are
  // mangled by some compilers, so the loop looks for the class name inside them.
  ASSERT_EQ(client->modList.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NE(std::string(typeid(*client->modList[i]).name()).find(expected[i]), std::string::npos) << i;
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "客户端开始初始化"));

  // Nothing after the bridge starts until its answer has arrived and waited a frame.
  Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(host->CallsTo(IdOf("cleanNotification")).empty());
  EXPECT_FALSE(Client::IsInited());
  Frames(2);
  EXPECT_EQ(calls, 1);
  // The callback runs just before the client counts as initialised, so code in it cannot rely on
  // IsInited.
  EXPECT_FALSE(initedInside);
  EXPECT_TRUE(Client::IsInited());
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "客户端初始化结束"));
  EXPECT_TRUE(client->Config->CanAutoLogin);
  EXPECT_EQ(LoginModule::LoginData["a"].OptInt(0), 1);
  EXPECT_EQ(host->CallsTo(IdOf("cleanNotification")).size(), 1u);
  EXPECT_EQ(client->Notification->RepeatDayMessage.size(), 2u);
}

TEST_F(ClientTest, AHostThatNeverAnswersHoldsTheStartUpAndATwiceAnswerCountsOnce) {
  host->Script(IdOf("init"), Reply(When::Never));
  int calls = 0;
  Start([&] { ++calls; });
  Frames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Client::IsInited());

  // For "init" the callback id is the first argument. It is 1 for the first request after a reset,
  // which the pause test below relies on when it answers id 1 directly.
  const int id = std::get<std::int32_t>(host->CallsTo(IdOf("init")).at(0).args.at(0));
  EXPECT_EQ(id, 1);
  // Config is an array here, not an object, and start-up still completes. The second answer uses
  // the same id and must not finish start-up again.
  host->Answer(id, R"({"Config":[]})");
  host->Answer(id, "{}");
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(LoginModule::LoginData.IsNone() || !LoginModule::LoginData);
}

TEST_F(ClientTest, PauseAndResumeReachTheNotificationsOnlyAfterStartUp) {
  host->Script(IdOf("init"), Reply(When::Never));
  Start();
  // Start-up is still held at the bridge, so neither call may reach the notification module.
  Engine::Application::Pause();
  Engine::Application::Resume();
  EXPECT_TRUE(host->CallsTo(IdOf("localNotification")).empty());
  EXPECT_TRUE(host->CallsTo(IdOf("cleanNotification")).empty());

  host->Answer(1, "{}");
  Frames(2);
  ASSERT_TRUE(Client::IsInited());
  EXPECT_EQ(host->CallsTo(IdOf("cleanNotification")).size(), 1u);  // the module's own start
  Engine::Application::Pause();
  const auto scheduled = host->CallsTo(IdOf("localNotification"));
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_TRUE(std::get<bool>(scheduled[0].args[3]));
  // 12:00 and 19:00, each on its next day to come.
  const int64_t apart = (std::get<std::int64_t>(scheduled[1].args[2]) - std::get<std::int64_t>(scheduled[0].args[2])) / 1000;
  // The times are in milliseconds, so they are brought to seconds first. At 15:00 the noon notice
  // falls tomorrow and the 19:00 one today, which gives -17 hours; adding a day and taking the
  // remainder gives 7 hours, the same as in the morning.
  EXPECT_EQ((apart + 86400) % 86400, 7 * 3600);
  Engine::Application::Resume();
  EXPECT_EQ(host->CallsTo(IdOf("cleanNotification")).size(), 2u);
}

TEST_F(ClientTest, ARestartBuildsANewClientAndNothingReachesTheOldOne) {
  // Static, so the event outlives both clients; its id must be the same after the restart.
  static ClientEvent evt;
  const int evtId = evt.ID;
  // The restart loads this scene, and loading it is what creates the second client.
  Engine::SceneManager::RegisterScene("Menu", [] { Client::Create()->Init({}); });
  Engine::GameObject::Create("SceneObject");
  Client* first = Start();
  Frames(2);
  ASSERT_TRUE(Client::IsInited());

  int heard = 0;
  evt.Register([&](const ClientEvent&, const ClientEvent::Args&) { ++heard; });
  // Leaves a login callback pending across the restart, so that an answer can arrive for a client
  // that is gone.
  host->Script(IdOf("login"), Reply(When::Never));
  int oldAnswers = 0;
  first->Native->Login(nullptr, [&](const OriPlugin::Data::Json::JObject&) { ++oldAnswers; });
  const auto oldProxy = host->Proxy();
  // For "login" the callback id is the second argument, unlike "init", where it is the first.
  const int pendingId = std::get<std::int32_t>(host->CallsTo(IdOf("login")).at(0).args.at(1));
  // The reference turns false once the client is destroyed; the raw pointer must not be used after
  // that.
  Engine::Ref<Client> old(first);

  Client::RestartGame();
  Frames(4);
  EXPECT_FALSE(old);
  ASSERT_NE(Client::Ins(), nullptr);
  EXPECT_NE(host->Proxy(), oldProxy);
  for (Engine::GameObject* root : Engine::World::RootObjects()) {
    EXPECT_NE(root->Name(), "SceneObject");
    EXPECT_NE(root->Name(), "TempCamear");
  }

  // Delivers the late answer through the old client's proxy, with the id the old client had given
  // out.
  oldProxy->onCallback(pendingId, "{}");
  Frames(2);
  EXPECT_EQ(oldAnswers, 0);
  evt.Trigger();
  EXPECT_EQ(heard, 0);  // the listener went with the old client
  EXPECT_EQ(evt.ID, evtId);
  // The interface and the concrete client must lead to the same event map, the new client's.
  EXPECT_EQ(&IClient::Ins()->Events(), static_cast<ClientEventMap*>(Client::Ins()->Event));
}

TEST_F(ClientTest, TheScriptHookRunsOnlyWhenSet) {
  Client* client = Start();
  Frames(2);
  int runs = 0;
  Frames(1);
  client->Script->OnUpdate = [&] { ++runs; };
  Frames(2);
  // Two frames give two runs, so the hook is called once per frame.
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(client->Script->Hotfixed());
}

}  // namespace
}  // namespace Gomoku::Test
