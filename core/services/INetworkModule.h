#pragma once
// The network module as the game core uses it.
#include <functional>
#include <string>

#include "framework/json/JToken.h"

namespace OriPlugin::RPC {
class RPCResp;
}

class INetworkModule {
 public:
  using OnDone = std::function<void(const OriPlugin::RPC::RPCResp&)>;

  virtual ~INetworkModule() = default;
  // True while the player is logged in on the current game-server connection.
  virtual bool IsLogin() const = 0;
  // Sends one call while logged in (block: the busy indicator covers the
  // screen until the reply), shows a failed reply as a tip, then calls onDone
  // when it is set. While not logged in nothing is sent and onDone gets a
  // failed reply at once.
  virtual void Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool block,
                   OnDone onDone) = 0;
};
