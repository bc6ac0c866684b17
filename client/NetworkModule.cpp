#include "client/NetworkModule.h"

#include "core/services/LocalText.h"
#include "framework/rpc/RPCReq.h"
#include "framework/rpc/RPCResp.h"

void NetworkModule::Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool /*block*/,
                        OnDone onDone) {
  // No link yet: the reply of a call made while not connected.
  if (!onDone) return;
  const auto req = OriPlugin::RPC::RPCReq::Create(-1, action, param);
  onDone(OriPlugin::RPC::RPCResp(req, LocalText::Get("MOD_NETWORK_START_4")));
}
