// The client's own link against the fake game server: log-in with log-in
// data, refused, online only, reconnection with a token and the resume of an
// unfinished desk, friend calls through the router, secrets kept out of the log.
#include "client/NetworkModule.h"

#include <gtest/gtest.h>

#include <string>

#include "client/FriendModule.h"
#include "core/DeskInfo.h"
#include "client/PlayerModule.h"
#include "client/UpgradeOldVersion.h"
#include "framework/security/EncryptedPrefs.h"
#include "engine/Log.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/json/JObject.h"
#include "framework/rpc/RPCResp.h"
#include "tests/client/ClientFixture.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakeScreens.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Data::Json::JObject;
using Reply = FakeNativeHost::Reply;
using When = FakeNativeHost::When;

// This one desk serves the log-in replies, the reconnection reply and Desk.Resume. Its id 42 is
// what the tests look up in InviteBattleRooms and send in a refusal, and its player id 7 matches
// the id in the log-in replies, so change them together.
constexpr const char* kDesk = R"({"id": 42, "state": 2, "mode": 0, "watcher": 0,
  "myPlayer": {"id": 7, "name": "me", "avatar": 4, "side": 1}})";

// Runs a whole client against FakeGameServer, with the host, tip and dialog faked as well. A test
// sets its server answers and host scripts first, calls StartWith, then pumps frames until an
// effect shows. The request helpers read the frames the server has received, while tips and
// dialogs are read from the fakes.
class NetworkModuleTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // The client sends its coin report by itself after a log-in, so the answer has to stand before
    // any test starts one. The count of 900 differs from the coin in the log-in reply of the first
    // test, which lets that test tell the two replies apart.
    server.Answer("User.AsyncCoin", R"({"coin": 900})");
    server.Answer("User.UploadEndGame", "{}");
  }
  void TearDown() override {
    // A test that stops before StartWith leaves client null, hence the check. The client goes
    // first and gets one more frame before the base fixture is taken down.
    if (client) client->Destroy();
    Frames(1);
    ClientTest::TearDown();
  }

  // Starts the client against the fake server; loginData is the host's.
  void StartWith(const std::string& loginData, bool autoLogin = false) {
    // The text is left without its last brace so that LoginData can still be appended; the brace
    // is added when the reply is scripted. With loginData {"token": "x"} and autoLogin false the
    // result is {"Config":{"GameServerURL":"...","CanAutoLogin":false},"LoginData":{"token":
    // "x"}}. loginData goes in unquoted, so it must be valid JSON itself.
    std::string init = R"({"Config":{"GameServerURL":")" + server.Url() + R"(","CanAutoLogin":)" +
                       (autoLogin ? "true" : "false") + "}";
    if (!loginData.empty()) init += R"(,"LoginData":)" + loginData;
    // The reply has to be scripted before Start, so that it is ready when the client asks the host
    // for its settings.
    host->Script(IdOf("init"), Reply(When::Now, init + "}"));
    client = Start();
  }
  // Runs one frame between checks of the condition. Callers wrap the result in ASSERT_TRUE, so a
  // condition that is not met stops the test there instead of letting later lines read missing
  // data.
  bool Pump(const std::function<bool()>& done) {
    return PumpUntil([] { Frames(1); }, done);
  }
  // Counts from the moment of registration, so the tests call it straight after StartWith and
  // before the first Pump; a connection announced earlier would be missed.
  void CountEvents() {
    NetworkModule::EvtConnect.Register([this](const ClientEvent&, const ClientEvent::Args&) { ++connects; });
    NetworkModule::EvtDisconnect.Register([this](const ClientEvent&, const ClientEvent::Args&) { ++disconnects; });
  }
  // The index counts requests of the named action alone, from 0 in the order received. When there
  // are too few, the result is a null object and not a test failure.
  JObject SentParam(const std::string& action, size_t index = 0) {
    std::vector<JObject> found;
    for (const std::string& frame : server.FramesOfKind("Req"))
      if (FakeGameServer::ActionOf(frame) == action) found.push_back(JObject::Parse(frame)["P"].GetObject());
    return index < found.size() ? found[index] : JObject(nullptr);
  }
  // Adds each comparison as 0 or 1. A request counted here has reached the server, but its reply
  // may not have been handled by the client yet, so a test that needs the reply waits for its
  // effect instead.
  size_t Sent(const std::string& action) {
    size_t n = 0;
    for (const std::string& frame : server.FramesOfKind("Req")) n += FakeGameServer::ActionOf(frame) == action;
    return n;
  }
  // Looks for the plain text anywhere in a message, among the entries captured so far. It belongs
  // at the end of a test, after the calls that could have written the secret.
  bool NoLineHas(const std::string& secret) const {
    for (const auto& entry : log.Entries())
      if (entry.message.find(secret) != std::string::npos) return false;
    return true;
  }

  // Declared first, so the capture is built before the server and the fakes and destroyed after
  // them.
  Engine::LogCapture log;
  FakeGameServer server;
  FakeCommonTip tip;
  FakeCommonDialog dialog;
  Client* client = nullptr;
  int connects = 0;
  int disconnects = 0;
};

TEST_F(NetworkModuleTest, LogInWithLogInDataAdoptsThePlayerAndKeepsSecretsOutOfTheLog) {
  // The token in the reply and the one in the log-in data are different strings, so a failed check
  // at the end tells which of them reached the log.
  server.Answer("User.Login", R"({"token": "tok-secret-1", "id": 7, "name": "me", "avatar": 3, "bamboo": 5,
                                  "coin": 123456})");
  StartWith(R"({"type": "kibu", "openid": "o", "token": "login-secret-2"})");
  CountEvents();
  // The wait ends as soon as the socket object exists, so that frame logging can be switched on
  // before the log-in is awaited. Switched on later, the secrets checks would cover fewer log
  // lines.
  ASSERT_TRUE(Pump([&] { return client->Network->Ws() != nullptr; }));
  client->Network->Ws()->WriteLog = true;  // the frame log too
  ASSERT_TRUE(Pump([&] { return client->Network->IsLogin() && Sent("User.AsyncCoin") == 1; }));
  // Shows that the call itself was logged, without which the checks for absent secrets would prove
  // little.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "User.Login"));
  const JObject param = SentParam("User.Login");
  EXPECT_EQ(param["data"]["openid"].AsString(), "o");
  EXPECT_TRUE(param["udid"].IsString());
  EXPECT_TRUE(param["lang"].IsString());
  EXPECT_FALSE(param["tv"].AsBool());
  EXPECT_EQ(client->Network->Token(), "tok-secret-1");
  // True once a reply with a token has been adopted; the online-only test shows the opposite case.
  EXPECT_TRUE(client->Network->ReConnect());
  EXPECT_FALSE(LoginModule::LoginData);
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(client->Player->Me()->id, 7);
  EXPECT_EQ(client->Player->Bamboo(), 5);
  // The log-in reply set 123456, so reaching 900 proves that the answer to the coin report was
  // applied after it.
  ASSERT_TRUE(Pump([&] { return client->Player->Coin() == 900; }));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "已登录到服务器"));
  EXPECT_EQ(OriPlugin::OriGameCenter::OriGameCenter::CurUid(), "7");
  EXPECT_TRUE(NoLineHas("tok-secret-1"));
  EXPECT_TRUE(NoLineHas("login-secret-2"));
}

TEST_F(NetworkModuleTest, ARefusedLogInClearsTheDataAndTellsWhy) {
  server.AnswerError("User.Login", "账号已冻结");
  StartWith(R"({"token": "x"})");
  ASSERT_TRUE(Pump([&] { return !tip.texts.empty(); }));
  // The tip joins the text key, a colon and the server's own message. When the user gives no
  // log-in data there is no server message, and the bare key is shown.
  EXPECT_EQ(tip.texts[0], "MOD_NETWORK_LOGIN_4: 账号已冻结");
  EXPECT_FALSE(client->Network->IsLogin());
  EXPECT_FALSE(LoginModule::LoginData);
  EXPECT_TRUE(client->Network->Token().empty());
}

TEST_F(NetworkModuleTest, OnlineOnlyConnectsWithoutLoggingInAndCallsAnswerAtOnce) {
  server.Answer("User.Online", "{}");
  // With no log-in data and automatic log-in off, the client announces itself with User.Online
  // instead of User.Login.
  StartWith("");
  CountEvents();
  ASSERT_TRUE(Pump([&] { return connects == 1; }));
  const JObject param = SentParam("User.Online");
  EXPECT_FALSE(param["lang"].IsValid());
  EXPECT_FALSE(client->Network->IsLogin());
  // A reply without a token does not count as the first log-in.
  EXPECT_FALSE(client->Network->ReConnect());

  // No frame is pumped between the call and the check, so the callback must run before Req
  // returns. The refusal goes to the callback alone: no tip appears and no request is sent.
  std::optional<std::string> error;
  client->Network->Req("Friend.List", nullptr, true, [&](const OriPlugin::RPC::RPCResp& r) { error = r.Error; });
  EXPECT_EQ(error, "MOD_NETWORK_START_3");
  EXPECT_TRUE(tip.texts.empty());
  EXPECT_EQ(Sent("Friend.List"), 0u);
}

TEST_F(NetworkModuleTest, HostLogInAtConnectionThenAFailedCallShowsTheServerText) {
  // Scripted before the start because, with automatic log-in on, the client asks the host for
  // log-in data without any further call from the test.
  host->Script(IdOf("login"), Reply(When::Now, R"({"type": "host", "token": "host-secret-3"})"));
  server.Answer("User.Login", R"({"token": "t", "id": 7, "name": "me", "avatar": 1})");
  server.AnswerError("User.GetCdkey", "兑换码无效");
  StartWith("", true);
  ASSERT_TRUE(Pump([&] { return client->Network->IsLogin(); }));
  EXPECT_EQ(SentParam("User.Login")["data"]["type"].AsString(), "host");
  EXPECT_EQ(host->CallsTo(IdOf("login")).size(), 1u);
  // Starts as true, so the wait below can end only when the callback reports failure.
  bool done = true;
  client->Player->CDKEY(100, [&](bool ok) { done = ok; });
  ASSERT_TRUE(Pump([&] { return !done; }));
  // A failed call shows the server text as it is, without the key that a refused log-in puts in
  // front.
  EXPECT_EQ(tip.texts.back(), "兑换码无效");
  EXPECT_TRUE(NoLineHas("host-secret-3"));
}

TEST_F(NetworkModuleTest, AReconnectionResumesTheOpenDeskWithoutAsking) {
  // Two different tokens make the exchange visible: the reconnection must send tok-a, the one from
  // the log-in, and the client must hold tok-b afterwards.
  server.Answer("User.Login", std::string(R"({"token": "tok-a", "id": 7, "name": "me", "avatar": 1, "desk": )") +
                                  kDesk + "}");
  server.Answer("User.Reconnect", std::string(R"({"token": "tok-b", "id": 7, "name": "me", "avatar": 1, "desk": )") +
                                      kDesk + "}");
  server.Answer("Desk.Resume", kDesk);
  FakeBlack black;
  StartWith(R"({"token": "x"})");
  CountEvents();
  // The first log-in asks; resuming marks the desk and opens the game.
  ASSERT_TRUE(Pump([&] { return !dialog.asked.empty(); }));
  EXPECT_EQ(dialog.asked[0].content, "MOD_NETWORK_LOGIN_1");
  std::shared_ptr<DeskInfo> opened;
  // The handler writes to a local variable through a reference and screens is static, which is why
  // the test resets screens before it ends.
  NetworkModule::screens.OpenGame = [&](std::shared_ptr<GameInfo>, std::shared_ptr<DeskInfo> desk) { opened = desk; };
  dialog.asked[0].confirmAction();
  ASSERT_TRUE(Pump([&] { return !black.fades.empty(); }));
  EXPECT_FLOAT_EQ(black.fades[0].duration, 1.0f);
  // The fake fade does not run its callback by itself. The game opens from that callback, so the
  // test calls it by hand before looking at the desk.
  black.fades[0].onFadeOut();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->id, 42);
  EXPECT_TRUE(client->Friend->InviteBattleRooms.at(42));

  // From here the resumed desk counts as open on a board. That is what makes the reconnection
  // refresh the board instead of asking again, so the number of dialogs stays at 1.
  FakeGameBoard board;
  board.desk = opened;
  // Cuts the first connection. The client then connects again by itself and sends User.Reconnect
  // with the id and token it kept.
  server.Drop(1);
  ASSERT_TRUE(Pump([&] { return disconnects == 1; }));
  EXPECT_FALSE(client->Network->IsLogin());
  ASSERT_TRUE(Pump([&] { return black.fades.size() == 2; }));
  const JObject reconnect = SentParam("User.Reconnect");
  EXPECT_EQ(reconnect["token"].AsString(), "tok-a");
  EXPECT_EQ(reconnect["id"].AsInt(), 7);
  EXPECT_EQ(dialog.asked.size(), 1u);
  EXPECT_FLOAT_EQ(black.fades[1].duration, 0.6f);
  black.fades[1].onFadeOut();
  ASSERT_EQ(board.refreshed.size(), 1u);
  EXPECT_EQ(client->Network->Token(), "tok-b");
  EXPECT_TRUE(NoLineHas("tok-a"));
  EXPECT_TRUE(NoLineHas("tok-b"));
  NetworkModule::screens = {};
}

TEST_F(NetworkModuleTest, LeavingTheUnfinishedDeskTellsTheServerAndThePlayer) {
  server.Answer("User.Login", std::string(R"({"token": "t", "id": 7, "name": "me", "avatar": 1, "desk": )") +
                                  kDesk + "}");
  server.Answer("Desk.Leave", "{}");
  StartWith(R"({"token": "x"})");
  ASSERT_TRUE(Pump([&] { return !dialog.asked.empty(); }));
  // The other answer to the question that the reconnection test confirms: the desk is given up
  // with Desk.Leave.
  dialog.asked[0].cancelAction();
  ASSERT_TRUE(Pump([&] { return Sent("Desk.Leave") == 1; }));
  EXPECT_EQ(tip.texts.back(), "MOD_NETWORK_LOGIN_3");
}

TEST_F(NetworkModuleTest, FriendCallsArriveThroughTheRouterAfterLogIn) {
  server.Answer("User.Login", R"({"token": "t", "id": 7, "name": "me", "avatar": 1})");
  StartWith(R"({"token": "x"})");
  ASSERT_TRUE(Pump([&] { return client->Network->IsLogin(); }));
  int requests = 0;
  int chats = 0;
  FriendModule::EventOnRequest.Register([&](const ClientEvent&, const ClientEvent::Args&) { ++requests; });
  FriendModule::EventOnRecvChat.Register([&](const ClientEvent&, const ClientEvent::Args& args) {
    // Adds 1 only for a push whose text arrived intact. The event's first argument must hold
    // exactly an RPCReqPtr, or any_cast throws.
    chats += std::any_cast<OriPlugin::RPC::RPCReqPtr>(args.at(0))->Param["msg"].AsString() == "hi";
  });
  bool chatOpen = false;
  FriendModule::screens.ChatOpen = [&] { return chatOpen; };
  server.Send(1, FakeGameServer::Call("Push", 1, "Friend.OnRequest", "{}"));
  server.Send(1, FakeGameServer::Call("Push", 2, "Friend.OnAccept", R"({"name": "棋友"})"));
  server.Send(1, FakeGameServer::Call("Push", 3, "Friend.OnRecvChat", R"({"msg": "hi"})"));
  // The chat is the last of three pushes on one connection, so once it is counted the friend
  // request before it has been handled too.
  ASSERT_TRUE(Pump([&] { return chats == 1; }));
  EXPECT_EQ(requests, 1);
  chatOpen = true;
  // With the chat screen open the event is still raised but no tip is added, so four pushes leave
  // three tips.
  server.Send(1, FakeGameServer::Call("Push", 4, "Friend.OnRecvChat", R"({"msg": "hi"})"));
  ASSERT_TRUE(Pump([&] { return chats == 2; }));
  EXPECT_EQ(tip.texts, (std::vector<std::string>{"MOD_FRIEND_ON_REQUEST", "MOD_FRIEND_ON_ACCEPT",
                                                  "MOD_FRIEND_ON_RECV_CHAT"}));
  FriendModule::screens = {};
}

TEST_F(NetworkModuleTest, AnOnlineReplyLeavesTheFirstLogInItsResumeQuestion) {
  server.Answer("User.Online", "{}");
  server.Answer("User.Login", std::string(R"({"token": "t", "id": 7, "name": "me", "avatar": 1, "desk": )") +
                                  kDesk + "}");
  StartWith("");
  CountEvents();
  ASSERT_TRUE(Pump([&] { return connects == 1; }));
  host->Script(IdOf("login"), Reply(When::Now, R"({"type": "host"})"));
  // The connection already exists without a log-in, and this call logs in over it. The host is
  // asked once although LoginGame is called twice.
  client->Network->LoginGame(false);
  client->Network->LoginGame(false);  // while the first is running: nothing
  ASSERT_TRUE(Pump([&] { return client->Network->IsLogin(); }));
  EXPECT_EQ(host->CallsTo(IdOf("login")).size(), 1u);
  // The earlier User.Online reply must not count as the first log-in. If it did, this log-in would
  // be taken for a reconnection and the desk would not be offered.
  ASSERT_TRUE(Pump([&] { return !dialog.asked.empty(); }));
  EXPECT_EQ(dialog.asked[0].content, "MOD_NETWORK_LOGIN_1");
}

TEST_F(NetworkModuleTest, NoLogInDataFromTheUserTellsAndRaisesTheFailure) {
  server.Answer("User.Online", "{}");
  StartWith("");
  int fails = 0;
  NetworkModule::EvtLoginFail.Register([&](const ClientEvent&, const ClientEvent::Args&) { ++fails; });
  // Waits until the online call has gone out, so that LoginGame starts on a connection that is
  // already up.
  ASSERT_TRUE(Pump([&] { return server.Connections() == 1 && Sent("User.Online") == 1; }));
  // A JSON null stands for a host log-in that brought no data.
  host->Script(IdOf("login"), Reply(When::Now, "null"));
  client->Network->LoginGame(true);
  ASSERT_TRUE(Pump([&] { return fails == 1; }));
  EXPECT_EQ(tip.texts.back(), "MOD_NETWORK_LOGIN_4");
}

TEST_F(NetworkModuleTest, ARefusedInvitationOfTheOpenDeskLeavesTheGame) {
  server.Answer("User.Login", R"({"token": "t", "id": 7, "name": "me", "avatar": 1})");
  StartWith(R"({"token": "x"})");
  // Before the first log-in no handler serves the module.
  ASSERT_TRUE(Pump([&] { return client->Network->Ws() != nullptr; }));
  EXPECT_FALSE(client->Network->Ws()->Router.Get("Friend.OnRequest"));
  ASSERT_TRUE(Pump([&] { return client->Network->IsLogin(); }));
  EXPECT_TRUE(client->Network->Ws()->Router.Get("Friend.OnRequest"));
  client->Friend->InviteBattleRooms[42] = true;
  client->Friend->InviteBattleRooms[43] = true;
  FakeGameBoard board;
  // Only desk 42 is on the board, though both 42 and 43 are marked as invitations. Refusing 43
  // gives an alert and nothing more, while refusing 42 also leaves the game. Each refusal removes
  // its entry, so the map ends empty.
  board.desk = std::make_shared<DeskInfo>(JObject::Parse(kDesk));
  int left = 0;
  std::vector<std::string> alerts;
  FriendModule::screens.LeaveGame = [&] { ++left; };
  FriendModule::screens.Alert = [&](const std::string& text) { alerts.push_back(text); };
  server.Send(1, FakeGameServer::Call("Push", 1, "Friend.OnInviteBattleRefuse", R"({"desk": 43})"));
  ASSERT_TRUE(Pump([&] { return alerts.size() == 1; }));
  EXPECT_EQ(left, 0);
  server.Send(1, FakeGameServer::Call("Push", 2, "Friend.OnInviteBattleRefuse", R"({"desk": 42})"));
  ASSERT_TRUE(Pump([&] { return alerts.size() == 2; }));
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(client->Friend->InviteBattleRooms.empty());
  EXPECT_EQ(alerts[0], "MOD_FRIEND_ON_INVITE_BATTLE_REFUSE");
  FriendModule::screens = {};
}

TEST_F(NetworkModuleTest, TheFormerAccountMergesOnceAndItsCredentialsGo) {
  UpgradeOldVersion::SetString("localUdid", "old-udid");
  UpgradeOldVersion::SetString("localAccount", "old-account-9");
  UpgradeOldVersion::SetString("localPassword", "old-pass-secret");
  server.Answer("User.Login", R"({"token": "t", "id": 7, "name": "me", "avatar": 1})");
  server.Answer("User.Merge", R"({"rScore": 1600, "name": "旧号", "nScore": 30, "endGame": {"2": 90}})");
  StartWith(R"({"token": "x"})");
  // The stored flag is the sign that the merge was accepted, so the wait covers the reply and not
  // just the request.
  ASSERT_TRUE(Pump([&] { return OriPlugin::Security::EncryptedPrefs::GetBool("OldAccountImport", false); }));
  const JObject param = SentParam("User.Merge");
  // The account and password are sent even though a device id is stored too. The device id is used
  // when there is no account, as the next test shows.
  EXPECT_EQ(param.ToString(), R"({"account":"old-account-9","pwd":"old-pass-secret"})");
  EXPECT_EQ(client->Player->Me()->name, "旧号");
  EXPECT_EQ(client->Player->Me()->rScore, 1600);
  EXPECT_EQ(client->Player->UnlockedEndGame().ToString(), R"({"2":90})");
  // Stored under the player id followed by the name, here 7 and EndGame, so each account keeps its
  // own map.
  EXPECT_EQ(OriPlugin::Security::EncryptedPrefs::GetString("7EndGame", ""), R"({"2":90})");
  EXPECT_FALSE(UpgradeOldVersion::HasKey("localPassword"));
  EXPECT_FALSE(UpgradeOldVersion::HasKey("localAccount"));
  EXPECT_TRUE(NoLineHas("old-pass-secret"));
  EXPECT_TRUE(NoLineHas("old-account-9"));
  EXPECT_FALSE(UpgradeOldVersion::NeedMergeAccount());
}

TEST_F(NetworkModuleTest, AFailedMergeByDeviceIdIsTriedAgainAtTheNextLogIn) {
  UpgradeOldVersion::SetString("localUdid", "old-udid");
  server.Answer("User.Login", R"({"token": "t", "id": 7, "name": "me", "avatar": 1})");
  server.Answer("User.Reconnect", R"({"token": "t", "id": 7, "name": "me", "avatar": 1})");
  server.AnswerError("User.Merge", "合并失败");
  StartWith(R"({"token": "x"})");
  // Waits for the tip as well as the request, so the refusal has been handled before the test
  // checks that a merge is still needed.
  ASSERT_TRUE(Pump([&] { return Sent("User.Merge") == 1 && !tip.texts.empty(); }));
  EXPECT_EQ(SentParam("User.Merge").ToString(), R"({"udid":"old-udid"})");
  EXPECT_TRUE(UpgradeOldVersion::NeedMergeAccount());
  // The drop leads to User.Reconnect, and its reply counts as a log-in, which sends the merge a
  // second time.
  server.Drop(1);
  ASSERT_TRUE(Pump([&] { return Sent("User.Merge") == 2; }));
}

}  // namespace
}  // namespace Gomoku::Test
