/*
 * Stands in for the server and analytics: each request is logged and answered at once with a
 * "NotConnected" response, and each event becomes one log line.
 */
#include "app/AppClient.h"

#include "engine/Log.h"
#include "framework/rpc/RPCReq.h"
#include "framework/rpc/RPCResp.h"

void AppClient::AppNetwork::Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool,
                             OnDone onDone) {
  Engine::Log::Warning("[App] no game-server link yet; " + action + " is not sent");
  // The callback runs before Req returns, so callers must be ready for the answer inside their own
  // call.
  if (onDone) onDone(OriPlugin::RPC::RPCResp(OriPlugin::RPC::RPCReq::Create(0, action, param), "NotConnected"));
}

void AppClient::AppAnalytics::ReportEvent(const std::string& id, const std::map<std::string, std::string>& param) {
  std::string line = "[App] event " + id;
  for (const auto& [key, value] : param) line += " " + key + "=" + value;
  Engine::Log::Info(line);
}
