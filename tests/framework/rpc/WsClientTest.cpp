// The link's calls, time-outs, closes, heartbeat and reconnection, over a
// real socket to the fake server, on the test's clock.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/rpc/WsClient.h"
#include "framework/security/AESUtil.h"
#include "tests/framework/rpc/WsClientFixture.h"

namespace OriPlugin::RPC::Test {
namespace {

using Engine::LogLevel;

class WsClientTest : public WsClientFixture {};

TEST_F(WsClientTest, CallsAreNumberedFromOneAndSentOneAtATime) {
  ConnectAndWait();
  Replies replies;
  client.Req("Test.A", Obj(R"({"n":1})"), replies.Cb());
  client.Req("Test.B", nullptr, replies.Cb());
  client.Req("Test.C", nullptr, replies.Cb());
  auto reqs = WaitFrames("Req", 1);
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0], R"({"T":"Req","ID":1,"A":"Test.A","P":{"n":1}})");

  server.Send(1, FakeGameServer::Resp(1, R"({"r":5})"));
  reqs = WaitFrames("Req", 2);
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[1], R"({"T":"Req","ID":2,"A":"Test.B"})");
  ASSERT_EQ(replies.list.size(), 1u);
  EXPECT_TRUE(replies.list[0].Success());
  EXPECT_EQ(replies.list[0].Ret["r"].AsInt(), 5);

  server.Send(1, FakeGameServer::RespError(2, "refused"));
  reqs = WaitFrames("Req", 3);
  ASSERT_EQ(reqs.size(), 3u);
  EXPECT_EQ(FakeGameServer::IdOf(reqs[2]), 3);
  ASSERT_EQ(replies.list.size(), 2u);
  EXPECT_EQ(replies.list[1].Error, "refused");
  EXPECT_FALSE(replies.list[1].IsNetErr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "[WS] >> Test.B P: -> E:refused R:null"));
}

TEST_F(WsClientTest, PushesQueuedBehindACallLeaveWithTheNextCall) {
  ConnectAndWait();
  Replies replies;
  client.Req("Test.First", nullptr, replies.Cb());
  WaitFrames("Req", 1);
  client.Push("Test.P1", nullptr);
  client.Push("Test.P2", Obj(R"({"k":"v"})"));
  client.Req("Test.Second", nullptr, replies.Cb());
  EXPECT_TRUE(server.FramesOfKind("Push").empty());

  server.Send(1, FakeGameServer::Resp(1, "{}"));
  WaitFrames("Req", 2);
  auto frames = server.Frames();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[1].Text, R"({"T":"Push","ID":2,"A":"Test.P1"})");
  EXPECT_EQ(frames[2].Text, R"({"T":"Push","ID":3,"A":"Test.P2","P":{"k":"v"}})");
  EXPECT_EQ(frames[3].Text, R"({"T":"Req","ID":4,"A":"Test.Second"})");
  EXPECT_TRUE(log.Has(LogLevel::Info, R"([WS] >> Test.P2 P:{"k":"v"})"));
}

TEST_F(WsClientTest, AnAwaitingReqNowHoldsTheQueueBack) {
  ConnectAndWait();
  Replies replies;
  client.ReqNow("User.Login", nullptr, replies.Cb());
  client.Req("Test.Later", nullptr, replies.Cb());
  client.PushNow("Test.Now", nullptr);
  auto frames = WaitFrames("Push", 1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(server.FramesOfKind("Req").size(), 1u);

  server.Send(1, FakeGameServer::Resp(1, "{}"));
  auto reqs = WaitFrames("Req", 2);
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(FakeGameServer::ActionOf(reqs[1]), "Test.Later");
  EXPECT_EQ(FakeGameServer::IdOf(reqs[1]), 2);
  EXPECT_EQ(FakeGameServer::IdOf(frames[0]), 3);
}

TEST_F(WsClientTest, ACallWhileDownFailsAtOnceAndStartsAConnection) {
  Replies replies;
  client.Req("Test.A", nullptr, replies.Cb());
  ASSERT_EQ(replies.list.size(), 1u);
  const RPCResp& resp = replies.list[0];
  EXPECT_EQ(resp.Error, std::string(WsClient::ERR_OFFLINE));
  EXPECT_TRUE(resp.IsNetErr);
  EXPECT_FALSE(resp.Success());
  EXPECT_EQ(resp.Req->ID, 1);
  EXPECT_EQ(client.ConnTry(), 1);
  EXPECT_TRUE(Pump([&] { return client.IsConnected(); }));
}

TEST_F(WsClientTest, ACallTimesOutAfterThirtySecondsAndTheNextLeavesThen) {
  ConnectAndWait();
  Replies replies;
  client.Req("Test.Slow", nullptr, replies.Cb());
  client.Req("Test.Next", nullptr, replies.Cb());
  WaitFrames("Req", 1);

  now += WsClient::REQ_TIMEOUT - 1;
  client.Update();
  EXPECT_TRUE(replies.list.empty());
  now += 1;
  client.Update();
  ASSERT_EQ(replies.list.size(), 1u);
  EXPECT_EQ(replies.list[0].Error, std::string(WsClient::ERR_TIMEOUT));
  EXPECT_TRUE(replies.list[0].IsNetErr);
  EXPECT_EQ(WaitFrames("Req", 2).size(), 2u);

  // The second call's 30 s started when it was sent.
  now += WsClient::REQ_TIMEOUT - 1;
  client.Update();
  EXPECT_EQ(replies.list.size(), 1u);

  // A late reply to the first finds no awaiting call.
  server.Send(1, FakeGameServer::Resp(1, "{}"));
  EXPECT_TRUE(Pump([&] { return log.Has(LogLevel::Error, "收到未知请求ID 1 的回复"); }));
  EXPECT_EQ(replies.list.size(), 1u);
}

TEST_F(WsClientTest, ALostLinkFailsTheAwaitingCallThenTheQueuedOnesThenRaisesClosed) {
  client.AutoReconnect = true;
  ConnectAndWait();
  std::vector<std::string> order;
  for (const char* name : {"Test.A", "Test.B", "Test.C"}) {
    client.Req(name, nullptr, [&order, name](const RPCResp& resp) {
      EXPECT_EQ(resp.Error, std::string(WsClient::ERR_OFFLINE));
      EXPECT_TRUE(resp.IsNetErr);
      order.push_back(name);
    });
  }
  client.OnClosed.Add([&] { order.push_back("closed"); });
  WaitFrames("Req", 1);

  server.Drop(1);
  ASSERT_TRUE(Pump([&] { return order.size() == 4; }));
  EXPECT_EQ(order, (std::vector<std::string>{"Test.A", "Test.B", "Test.C", "closed"}));
  // Nothing had been received; the line says how the link ended.
  EXPECT_TRUE(log.Has(LogLevel::Info, "[WS] 连接失败：the server cut the connection without a close frame"));
  // The queued calls' failures already started the next connection.
  EXPECT_EQ(client.ConnTry(), 1);
  EXPECT_TRUE(Pump([&] { return server.Connections() == 2 && client.IsConnected(); }));
}

TEST_F(WsClientTest, AServerCloseAfterTrafficIsADisconnectAndReconnectsASecondLater) {
  client.AutoReconnect = true;
  ConnectAndWait();
  int closed = 0;
  client.OnClosed.Add([&] { ++closed; });
  server.Send(1, R"({"T":"Push","ID":1,"A":"Test.Hello"})");
  server.Close(1);
  ASSERT_TRUE(Pump([&] { return closed == 1; }));
  EXPECT_TRUE(log.Has(LogLevel::Info, "[WS] 连接已断开"));
  EXPECT_EQ(client.ConnTry(), 0);
  now += WsClient::RECON_INTERVAL;
  client.Update();
  EXPECT_EQ(client.ConnTry(), 1);
  EXPECT_TRUE(Pump([&] { return client.IsConnected() && server.Connections() == 2; }));
}

TEST_F(WsClientTest, PingsEverySecondAndMeasuresThePong) {
  server.SetSilent(true);
  client.AutoPing = true;
  ConnectAndWait();
  auto pings = WaitFrames("Ping", 1);
  ASSERT_EQ(pings.size(), 1u);
  EXPECT_EQ(pings[0], R"({"T":"Ping","P":10000})");
  now += 37;
  server.Send(1, R"({"T":"Pong","P":10000})");
  ASSERT_TRUE(Pump([&] { return client.Ping() != 0; }));
  EXPECT_EQ(client.Ping(), 37);

  now += WsClient::PING_INTERVAL - 38;
  client.Update();
  EXPECT_EQ(server.FramesOfKind("Ping").size(), 1u);
  now += 1;
  EXPECT_EQ(WaitFrames("Ping", 2).size(), 2u);
}

TEST_F(WsClientTest, AServerPingIsAnsweredWithItsOwnValue) {
  ConnectAndWait();
  const std::vector<std::string> values = {"5", R"("x")", R"({"a":[1,null]})", "true"};
  for (const auto& value : values) server.Send(1, R"({"T":"Ping","P":)" + value + "}");
  auto pongs = WaitFrames("Pong", values.size());
  ASSERT_EQ(pongs.size(), values.size());
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(pongs[i], R"({"T":"Pong","P":)" + values[i] + "}");
}

TEST_F(WsClientTest, ThirtySecondsOfSilenceCloseTheLink) {
  ConnectAndWait();
  int closed = 0;
  client.OnClosed.Add([&] { ++closed; });
  // Silence counts only once something has arrived.
  now += WsClient::PING_TIMEOUT;
  client.Update();
  EXPECT_TRUE(client.IsConnected());

  server.Send(1, R"({"T":"Push","ID":1,"A":"Test.Hello"})");
  ASSERT_TRUE(Pump([&] { return log.Contains(LogLevel::Info, "[WS] << Test.Hello"); }));
  now += WsClient::PING_TIMEOUT - 1;
  client.Update();
  EXPECT_TRUE(client.IsConnected());
  now += 1;
  client.Update();
  EXPECT_TRUE(log.Has(LogLevel::Error, "[WS] 心跳超时，连接断开"));
  EXPECT_FALSE(client.IsConnected());
  client.Update();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(log.Has(LogLevel::Info, "[WS] 连接已断开"));
}

TEST_F(WsClientTest, AKillClosesTheLinkAndReconnectsASecondLater) {
  client.AutoReconnect = true;
  ConnectAndWait();
  std::vector<std::optional<std::string>> reasons;
  client.OnServerKill.Add([&](const std::optional<std::string>& reason) { reasons.push_back(reason); });
  server.Send(1, R"({"T":"Kill","R":"logged in elsewhere"})");
  ASSERT_TRUE(Pump([&] { return !reasons.empty(); }));
  EXPECT_EQ(reasons[0], "logged in elsewhere");
  EXPECT_FALSE(client.IsConnected());
  EXPECT_TRUE(log.Has(LogLevel::Info, "服务器要求断开连接：logged in elsewhere"));

  now += WsClient::RECON_INTERVAL - 1;
  client.Update();
  EXPECT_EQ(client.ConnTry(), 0);
  now += 1;
  client.Update();
  EXPECT_EQ(client.ConnTry(), 1);
  EXPECT_TRUE(Pump([&] { return client.IsConnected() && server.Connections() == 2; }));
}

TEST_F(WsClientTest, AfterThirtyFailedConnectsTheAttemptsComeThirtySecondsApart) {
  client.AutoReconnect = true;
  server.SetRefuse(true);
  int closed = 0;
  client.OnClosed.Add([&] { ++closed; });
  client.Connect();
  for (int attempt = 1; attempt <= WsClient::RECON_TRY; ++attempt) {
    ASSERT_EQ(client.ConnTry(), attempt);
    ASSERT_TRUE(Pump([&] { return closed == attempt; }));
    now += WsClient::RECON_INTERVAL;
    client.Update();
  }
  EXPECT_EQ(client.ConnTry(), WsClient::RECON_TRY);
  now += WsClient::RECON_INTERVAL2 - 2 * WsClient::RECON_INTERVAL;
  client.Update();
  EXPECT_EQ(client.ConnTry(), WsClient::RECON_TRY);
  server.SetRefuse(false);
  now += WsClient::RECON_INTERVAL;
  client.Update();
  EXPECT_EQ(client.ConnTry(), WsClient::RECON_TRY + 1);

  // An open brings the one-second delay back.
  ASSERT_TRUE(Pump([&] { return client.IsConnected() && server.Connections() == 1; }));
  EXPECT_EQ(client.ConnTry(), 0);
  server.Drop(1);
  ASSERT_TRUE(Pump([&] { return !client.IsConnected() && closed == WsClient::RECON_TRY + 1; }));
  now += WsClient::RECON_INTERVAL;
  client.Update();
  EXPECT_EQ(client.ConnTry(), 1);
}

TEST_F(WsClientTest, ADisabledLinkClosesAndStopsReconnecting) {
  client.AutoReconnect = true;
  ConnectAndWait();
  client.SetEnabled(false);
  EXPECT_FALSE(client.IsConnected());
  now += WsClient::RECON_INTERVAL2;
  client.Update();
  EXPECT_EQ(client.ConnTry(), 0);
  EXPECT_EQ(server.Connections(), 1);
}

TEST_F(WsClientTest, BadAddressesAreRefusedAndDisableTheLink) {
  const std::vector<std::string> urls = {
      "", "http://127.0.0.1:80/", "ws:/x", "ws://", "ws://host:99999/", "ws://a b/", "ws://[::1/", "127.0.0.1:80"};
  for (const auto& url : urls) {
    client.SetEnabled(true);
    client.URL = url;
    client.Connect();
    EXPECT_TRUE(log.Has(LogLevel::Error, "[WS] URL错误:" + url)) << url;
    EXPECT_FALSE(client.Enabled()) << url;
    EXPECT_EQ(client.ConnTry(), 0) << url;
  }
}

TEST_F(WsClientTest, TheOldSocketsCloseDoesNotEndTheNewLink) {
  ConnectAndWait();
  Replies old;
  client.Req("Test.Old", nullptr, old.Cb());
  WaitFrames("Req", 1);
  int closed = 0;
  int connected = 0;
  client.OnClosed.Add([&] { ++closed; });
  client.OnConnected.Add([&] { ++connected; });

  client.Close();
  client.Connect();
  ASSERT_TRUE(Pump([&] { return client.IsConnected(); }));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(connected, 1);
  ASSERT_EQ(old.list.size(), 1u);
  EXPECT_EQ(old.list[0].Error, std::string(WsClient::ERR_OFFLINE));

  server.Answer("Test.New", R"({"ok":true})");
  Replies fresh;
  client.Req("Test.New", nullptr, fresh.Cb());
  ASSERT_TRUE(Pump([&] { return !fresh.list.empty(); }));
  EXPECT_TRUE(fresh.list[0].Success());
  EXPECT_TRUE(client.IsConnected());
  EXPECT_EQ(closed, 1);
}

TEST_F(WsClientTest, AFailingCallbackIsLoggedAndTheQueueGoesOn) {
  ConnectAndWait();
  server.Answer("Test.A", "1");
  Replies replies;
  client.Req("Test.A", nullptr, [](const RPCResp&) { throw std::runtime_error("boom"); });
  client.Req("Test.A", nullptr, replies.Cb());
  ASSERT_TRUE(Pump([&] { return !replies.list.empty(); }));
  EXPECT_TRUE(log.Has(LogLevel::Error, "RPC回调发生异常"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "boom"));
  EXPECT_EQ(replies.list[0].Ret.AsInt(), 1);
}

// A throwing listener must not end the frame pass nor stop reconnection.
TEST_F(WsClientTest, FailingListenersAreLoggedAndTheLinkGoesOn) {
  client.AutoReconnect = true;
  int connected = 0;
  int closed = 0;
  int killed = 0;
  client.OnConnected.Add([&] {
    ++connected;
    throw std::runtime_error("connected boom");
  });
  client.OnConnected.Add([&] { ++connected; });
  client.OnClosed.Add([&] {
    ++closed;
    throw 7;
  });
  client.OnServerKill.Add([&](const std::optional<std::string>&) {
    ++killed;
    throw std::runtime_error("kill boom");
  });
  ConnectAndWait();
  EXPECT_EQ(connected, 2);
  server.Send(1, R"({"T":"Kill","R":"bye"})");
  server.Send(1, R"({"T":"Ping","P":1})");
  ASSERT_TRUE(Pump([&] { return closed == 1; }));
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(client.IsConnected());
  for (const char* line : {"[WS] OnConnected 监听发生异常", "connected boom", "[WS] OnServerKill 监听发生异常",
                           "kill boom", "[WS] OnClosed 监听发生异常", "unknown error"})
    EXPECT_TRUE(log.Has(LogLevel::Error, line)) << line;

  now += WsClient::RECON_INTERVAL;
  client.Update();
  EXPECT_TRUE(Pump([&] { return client.IsConnected() && server.Connections() == 2; }));
  EXPECT_EQ(connected, 4);
}

TEST_F(WsClientTest, WithTheFrameCipherOnFramesTravelEnciphered) {
  const std::string key = "0123456789abcdef";
  const std::string iv = "fedcba9876543210";
  client.EncryptKey = key;
  client.EncryptIV = iv;
  ConnectAndWait();
  client.PushNow("Test.Secret", Obj(R"({"a":1})"));
  ASSERT_TRUE(Pump([&] { return !server.Frames().empty(); }));
  EXPECT_EQ(Security::AESUtil::Decrypt(server.Frames()[0].Text, key, iv),
            R"({"T":"Push","ID":1,"A":"Test.Secret","P":{"a":1}})");

  std::vector<RPCReqPtr> seen;
  client.Router.Register("Test", "Hello", [&](const RPCReqPtr& req) { seen.push_back(req); });
  server.Send(1, "{\"T\":\"Push\",\"ID\":1,\"A\":\"Test.Hello\"}");  // plain text is malformed now
  server.Send(1, Security::AESUtil::Encrypt(R"({"T":"Push","ID":2,"A":"Test.Hello"})", key, iv));
  ASSERT_TRUE(Pump([&] { return !seen.empty(); }));
  EXPECT_EQ(seen[0]->ID, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[WS] 收到数据格式异常："));
}

TEST_F(WsClientTest, DestroyingTheObjectClosesTheLink) {
  ConnectAndWait();
  Engine::Object::DestroyImmediate(client.gameObject());
  EXPECT_TRUE(Gomoku::Test::PumpUntil([] {}, [&] { return !server.IsOpen(1); }));
}

TEST_F(WsClientTest, CreateMakesAPersistentObjectCarryingAClient) {
  WsClient* made = WsClient::Create();
  EXPECT_EQ(made->gameObject()->Name(), "WsClient");
  EXPECT_TRUE(made->gameObject()->Persistent());
}

}  // namespace
}  // namespace OriPlugin::RPC::Test
