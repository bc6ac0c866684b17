// The server's calls and pushes, malformed frames and what the frame log
// shows, over a real socket to the fake server.
#include <gtest/gtest.h>

#include "framework/rpc/FrameLog.h"
#include "framework/rpc/WsClient.h"
#include "tests/framework/rpc/WsClientFixture.h"

namespace OriPlugin::RPC::Test {
namespace {

using Data::Json::JObject;
using Engine::LogLevel;

class WsClientServeTest : public WsClientFixture {
 protected:
  void SetUp() override { ConnectAndWait(); }

  // Sends the server's frame and waits for its handler (or the reply).
  bool Call(const std::string& frame, const std::function<bool()>& done) {
    server.Send(1, frame);
    return Pump(done);
  }
};

TEST_F(WsClientServeTest, AServerCallReachesItsHandlerAndTheReplyGoesBack) {
  std::vector<RPCReqPtr> seen;
  client.Router.Register("Game", "OnEcho", [&](const RPCReqPtr& req) {
    seen.push_back(req);
    JObject ret;
    ret.Set("n", req->Param["n"].AsInt() + 1);
    req->RetSuccess(ret);
  });
  ASSERT_TRUE(Call(FakeGameServer::Call("Req", 7, "Game.OnEcho", R"({"n":1})"), [&] { return !seen.empty(); }));
  EXPECT_EQ(seen[0]->ID, 7);
  auto resps = WaitFrames("Resp", 1);
  ASSERT_EQ(resps.size(), 1u);
  EXPECT_EQ(resps[0], R"({"T":"Resp","ID":7,"P":{"n":2}})");
  EXPECT_TRUE(log.Has(LogLevel::Info, R"([WS] << Game.OnEcho P:{"n":1} -> E: R:{"n":2})"));
}

TEST_F(WsClientServeTest, ACallWithoutParametersGetsAnEmptyObject) {
  std::vector<RPCReqPtr> seen;
  client.Router.Register("Game", "OnStart", [&](const RPCReqPtr& req) { seen.push_back(req); });
  ASSERT_TRUE(Call(FakeGameServer::Call("Push", 3, "Game.OnStart", ""), [&] { return !seen.empty(); }));
  ASSERT_TRUE(seen[0]->Param);
  EXPECT_EQ(seen[0]->Param.Count(), 0);
  EXPECT_FALSE(seen[0]->NeedResp());
  EXPECT_TRUE(log.Has(LogLevel::Info, "[WS] << Game.OnStart P:{}"));
}

TEST_F(WsClientServeTest, CallsWithoutAHandlerAreRefusedAndPushesDropped) {
  client.Router.Register("Friend", "onRefuse", [](const RPCReqPtr&) {});
  const std::vector<std::string> actions = {"Friend.OnRefuse", "Friend", "Friend.", "a.b.c", "", "Game.Missing"};
  int id = 100;
  for (const auto& action : actions) server.Send(1, FakeGameServer::Call("Push", id++, action, "{}"));
  for (const auto& action : actions) server.Send(1, FakeGameServer::Call("Req", id++, action, "{}"));
  auto resps = WaitFrames("Resp", actions.size());
  ASSERT_EQ(resps.size(), actions.size());
  for (size_t i = 0; i < actions.size(); ++i)
    EXPECT_EQ(resps[i],
              R"({"T":"Resp","ID":)" + std::to_string(106 + i) + R"(,"E":"RPC\u8BF7\u6C42\u4E0D\u652F\u6301"})");
}

TEST_F(WsClientServeTest, AFailingHandlerIsLoggedAndSendsNoReply) {
  client.Router.Register("Game", "OnAddMove", [](const RPCReqPtr& req) { req->Param["mv"].AsInt(); });
  client.Router.Register("Game", "OnNext", [](const RPCReqPtr& req) { req->RetSuccess(1); });
  ASSERT_TRUE(Call(FakeGameServer::Call("Req", 1, "Game.OnAddMove", "{}"),
                   [&] { return log.Has(LogLevel::Error, "RPC处理发生异常"); }));
  server.Send(1, FakeGameServer::Call("Req", 2, "Game.OnNext", "{}"));
  auto resps = WaitFrames("Resp", 1);
  ASSERT_EQ(resps.size(), 1u);
  EXPECT_EQ(FakeGameServer::IdOf(resps[0]), 2);
}

TEST_F(WsClientServeTest, ALateAnswerGoesOnlyToTheConnectionThatAsked) {
  RPCReqPtr kept;
  client.Router.Register("Game", "RequestAIMove", [&](const RPCReqPtr& req) { kept = req; });
  ASSERT_TRUE(
      Call(FakeGameServer::Call("Req", 9, "Game.RequestAIMove", R"({"side":0})"), [&] { return kept != nullptr; }));
  bool closed = false;
  client.OnClosed.Add([&] { closed = true; });
  server.Drop(1);
  ASSERT_TRUE(Pump([&] { return closed; }));
  ConnectAndWait();
  kept->RetSuccess(1);
  client.PushNow("Test.After", nullptr);
  WaitFrames("Push", 1);
  EXPECT_TRUE(server.FramesOfKind("Resp").empty());
}

TEST_F(WsClientServeTest, MalformedFramesAreLoggedByLengthAndPrefixAndDroppedAndTheLinkStays) {
  const std::string deep(100000, '[');
  struct Case {
    std::string frame;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"not json", "not json"},
      {"[1,2]", "[1,2]"},
      {"5", "5"},
      {"", ""},
      {R"({"T":5})", R"({"T":5})"},
      {R"({"A":"x"})", R"({"A":"x"})"},
      {R"({"T":"Resp"})", R"({"T":"Resp"})"},
      {R"({"T":"Resp","ID":"1"})", R"({"T":"Resp","ID":"1"})"},
      {R"({"T":"Req","ID":1})", R"({"T":"Req","ID":1})"},
      {R"({"T":"Req","ID":"x","A":"Game.X"})", R"({"T":"Req","ID":"x","A":"Game.X"})"},
      {R"({"T":"Push","ID":1,"A":7})", R"({"T":"Push","ID":1,"A":7})"},
      {R"({"T":"Pong"})", R"({"T":"Pong"})"},
      {R"({"T":"Resp","ID":18446744073709551615})", R"({"T":"Resp","ID":18446744073709551615})"},
      {deep, std::string(FrameLog::kPrefixLimit, '[') + "…"},
      {std::string(60, 'x') + "\n", std::string(FrameLog::kPrefixLimit, 'x') + "…"},
  };
  for (const auto& c : cases) server.Send(1, c.frame);
  server.Send(1, R"({"T":"Ping","P":1})");
  ASSERT_TRUE(Pump([&] { return !server.FramesOfKind("Pong").empty(); }));
  for (const auto& c : cases) {
    std::string line = "[WS] 收到数据格式异常：(" + std::to_string(c.frame.size()) + " bytes) " + c.shown;
    EXPECT_TRUE(log.Has(LogLevel::Error, line)) << line;
  }
  for (const auto& entry : log.Entries()) EXPECT_LE(entry.message.size(), FrameLog::kLineLimit + 64);
  EXPECT_TRUE(client.IsConnected());
  EXPECT_TRUE(server.FramesOfKind("Resp").empty());
}

TEST_F(WsClientServeTest, AMalformedFrameIsLoggedWithItsSecretsMasked) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"T":"Resp","P":{"sessionToken":"tok-9"}})", R"((41 bytes) {"T":"Resp","P":{"sessionToken":"***"}})"},
      {R"({"T":"Resp","P":{"secretKey":"tok-9","auth":"tok-9","passCode":"tok-9"}})",
       R"((72 bytes) {"T":"Resp","P":{"secretKey":"***","auth":"***",…)"},
      // Not JSON: cut before the first name that reads like a secret.
      {R"({"T":"Resp","Password":"tok-9")", R"((30 bytes) {"T":"Resp","***)"},
      {R"(sessiontok-9)", R"((12 bytes) ***)"},
  };
  for (const auto& [frame, shown] : cases) server.Send(1, frame);
  ASSERT_TRUE(Pump([&] { return log.Count(LogLevel::Error) >= 2 * cases.size(); }));
  for (const auto& [frame, shown] : cases)
    EXPECT_TRUE(log.Has(LogLevel::Error, "[WS] 收到数据格式异常：" + shown)) << shown;
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("tok-9"), std::string::npos) << entry.message;
}

TEST_F(WsClientServeTest, ControlCharactersInALoggedLineAreEscaped) {
  server.Send(1, "bad\n[WS] 已连接到服务器\x1b[2J");
  ASSERT_TRUE(Pump([&] { return log.Count(LogLevel::Error) >= 2; }));
  EXPECT_TRUE(log.Has(LogLevel::Error, "[WS] 收到数据格式异常：(34 bytes) bad\\x0A[WS] 已连接到服务器\\x1B[2J"));
  for (const auto& entry : log.Entries()) {
    for (char c : entry.message) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << entry.message;
  }
}

TEST_F(WsClientServeTest, AFrameOfAnotherKindIsIgnored) {
  server.Send(1, R"({"T":"Other","ID":1})");
  server.Send(1, R"({"T":"Ping","P":1})");
  ASSERT_TRUE(Pump([&] { return !server.FramesOfKind("Pong").empty(); }));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(WsClientServeTest, TheFrameLogNeverShowsLogInSecrets) {
  server.Answer("User.Login", R"({"id":5,"sessionToken":"tok-123"})");
  server.Answer("User.Reconnect", "{}");
  Replies replies;
  client.ReqNow("User.Login", Obj(R"({"account":"ann","pwd":"pw-123"})"), replies.Cb());
  client.ReqNow("User.Reconnect", Obj(R"({"token":"tok-456"})"), replies.Cb());
  client.PushNow("User.Bind", Obj(R"({"list":[{"Password":"pw-789"}],"name":"ann"})"));
  ASSERT_TRUE(Pump([&] { return replies.list.size() == 2; }));
  for (const auto& entry : log.Entries()) {
    for (const char* secret : {"pw-123", "tok-123", "tok-456", "pw-789"})
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
  }
  EXPECT_TRUE(log.Has(LogLevel::Info, R"([WS] >> User.Login P:*** -> E: R:{"id":5,"sessionToken":"***"})"));
  EXPECT_TRUE(log.Has(LogLevel::Info, R"([WS] >> User.Bind P:{"list":[{"Password":"***"}],"name":"ann"})"));
  // The frames themselves are unchanged.
  auto pushes = WaitFrames("Push", 1);
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0], R"({"T":"Push","ID":3,"A":"User.Bind","P":{"list":[{"Password":"pw-789"}],"name":"ann"}})");
}

}  // namespace
}  // namespace OriPlugin::RPC::Test
