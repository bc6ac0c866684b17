#pragma once
// The game-server connection. Until the link is built here the client is
// never logged in, and a call answers at once with a failed reply.
#include "client/ImmediateModule.h"
#include "core/services/INetworkModule.h"

class NetworkModule : public ImmediateModule, public INetworkModule {
 public:
  bool IsLogin() const override { return false; }
  void Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool block,
           OnDone onDone) override;
};
