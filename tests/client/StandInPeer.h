#pragma once
// A player of the stand-in server over the game's own link (a WsClient with
// its router): it logs in as a guest, sends calls and waits for their
// replies, and keeps every server call of the modules "Desk", "Game" and
// "Friend" it received, in order. Frames move when the engine ticks.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "framework/json/JObject.h"
#include "framework/rpc/RPCReq.h"
#include "framework/rpc/RPCResp.h"
#include "framework/rpc/WsClient.h"
#include "tests/support/FakeGameServer.h"

namespace Gomoku::Test {

using PeerJson = nlohmann::ordered_json;

// Frame passes until done() holds (a few seconds at most).
inline bool PumpFrames(const std::function<bool()>& done) {
  return PumpUntil([] { Engine::Runtime::Tick(0.02f); }, done);
}

class StandInPeer {
 public:
  struct Reply {
    bool ok = false;
    std::string error;
    PeerJson result;
  };
  struct ServerCall {
    std::string action;  // "Module.Method"
    PeerJson param;
  };

  StandInPeer(const std::string& url, std::string udid, OriPlugin::RPC::WsClient::Clock clock)
      : udid_(std::move(udid)) {
    link_ = Engine::GameObject::Create("Peer " + udid_)->AddComponent<OriPlugin::RPC::WsClient>(std::move(clock));
    link_->URL = url;
    Listen();
  }

  OriPlugin::RPC::WsClient& Link() const { return *link_; }

  // Connects and logs in as the guest of this device; true on a full log-in.
  bool LogIn() {
    if (!Connect()) return false;
    const Reply reply = Ask("User.Login", {{"pkgType", "desktop"}, {"udid", udid_}, {"data", {{"type", "visitor"}}}}, true);
    return Adopt(reply);
  }
  // Connects again and logs in with the token of the last log-in.
  Reply Reconnect() {
    if (!Connect()) return {};
    Reply reply = Ask("User.Reconnect", {{"pkgType", "desktop"}, {"id", id}, {"token", token}}, true);
    Adopt(reply);
    return reply;
  }
  bool Connect() {
    link_->Connect();
    return PumpFrames([&] { return link_->IsConnected(); });
  }

  // Sends a call and waits for its reply.
  Reply Ask(const std::string& action, const PeerJson& param = PeerJson::object(), bool now = false) {
    Reply reply;
    bool done = false;
    auto onResp = [&](const OriPlugin::RPC::RPCResp& resp) {
      done = true;
      reply.ok = resp.Success();
      reply.error = resp.Error.value_or("");
      reply.result = PeerJson::parse(resp.Ret.ToString(), nullptr, false);
    };
    const auto p = OriPlugin::Data::Json::JObject::Parse(param.dump());
    if (now) link_->ReqNow(action, p, onResp);
    else link_->Req(action, p, onResp);
    EXPECT_TRUE(PumpFrames([&] { return done; })) << action;
    return reply;
  }

  // Waits until count calls of that action have arrived; the last of them.
  PeerJson Wait(const std::string& action, size_t count = 1) {
    EXPECT_TRUE(PumpFrames([&] { return Count(action) >= count; })) << udid_ << " waits for " << action;
    return Last(action);
  }
  size_t Count(const std::string& action) const {
    size_t n = 0;
    for (const ServerCall& call : calls) n += call.action == action;
    return n;
  }
  PeerJson Last(const std::string& action) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->action == action) return it->param;
    return nullptr;
  }

  int id = 0;
  std::string token;
  std::vector<ServerCall> calls;

 private:
  bool Adopt(const Reply& reply) {
    if (!reply.ok || !reply.result.contains("token")) return false;
    id = reply.result["id"].get<int>();
    token = reply.result["token"].get<std::string>();
    return true;
  }

  void Listen() {
    const std::pair<const char*, std::vector<const char*>> modules[] = {
        {"Desk",
         {"OnPlayerJoin", "OnPlayerLeave", "OnPlayerConnect", "OnPlayerDisconnect", "OnPlayerDisConnect",
          "OnPlayerChangeReady", "OnPlayerChangeReadey", "OnStart", "OnKickout", "OnChatMsgPreset", "OnWatcherChange",
          "Reset", "OnWatchMsg", "OnWatchChatMsg"}},
        {"Game", {"OnAddMove", "OnUndo", "OnFinish", "OnRequestUndo", "OnRequestDraw", "OnRejectUndo", "OnRejectDraw"}},
        {"Friend", {"OnInviteBattle", "OnInviteBattleRefuse", "OnRequest", "OnAccept", "OnRecvChat"}}};
    for (const auto& [module, methods] : modules) {
      for (const char* method : methods) {
        const std::string action = std::string(module) + "." + method;
        link_->Router.Register(module, method, [this, action](const OriPlugin::RPC::RPCReqPtr& req) {
          calls.push_back({action, PeerJson::parse(req->Param.ToString(), nullptr, false)});
        });
      }
    }
  }

  std::string udid_;
  OriPlugin::RPC::WsClient* link_ = nullptr;
};

}  // namespace Gomoku::Test
