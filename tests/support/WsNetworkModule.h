#pragma once
// The network module's calls over a real WsClient, for tests that play
// through the link until the client modules bring the real one. Logged in
// while the link is open; a failed reply is shown as a tip first, as the
// network module does. Each call's action and busy flag are kept.
#include <string>
#include <utility>
#include <vector>

#include "core/screens/CommonTip.h"
#include "core/services/INetworkModule.h"
#include "core/services/LocalText.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "framework/rpc/RPCResp.h"
#include "framework/rpc/WsClient.h"

namespace Gomoku::Test {

class WsNetworkModule : public INetworkModule {
 public:
  struct Call {
    std::string action;
    bool block;
  };

  explicit WsNetworkModule(OriPlugin::RPC::WsClient& link) : link_(&link) {}

  bool IsLogin() const override { return link_ && link_->IsConnected(); }

  void Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool block,
           OnDone onDone) override {
    calls.push_back({action, block});
    if (!IsLogin()) {
      const auto req = OriPlugin::RPC::RPCReq::Create(-1, action, param);
      if (onDone) onDone(OriPlugin::RPC::RPCResp(req, LocalText::Get("MOD_NETWORK_START_4")));
      return;
    }
    link_->Req(action, param, [onDone = std::move(onDone)](const OriPlugin::RPC::RPCResp& resp) {
      if (!resp.Success()) CommonTip::Show(TipOf(resp));
      if (onDone) onDone(resp);
    });
  }

  std::vector<Call> calls;

 private:
  static std::string TipOf(const OriPlugin::RPC::RPCResp& resp) {
    if (!resp.IsNetErr) return *resp.Error;
    return LocalText::Get(*resp.Error == OriPlugin::RPC::WsClient::ERR_OFFLINE ? "MOD_NETWORK_START_4"
                                                                                : "request_timeout");
  }

  Engine::Ref<OriPlugin::RPC::WsClient> link_;
};

}  // namespace Gomoku::Test
