#pragma once
// The match screens' calls to the game server: through the running client's
// network module, the reply handed on only while the screen that asked is
// still alive and open. A reply after the screen closed is dropped.
#include <functional>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/json/JObject.h"
#include "framework/rpc/RPCResp.h"

class DeskInfo;
class GameInfo;

namespace Match {

// Opens the game screen through its seam on the network module (served by
// the game screen); logged when no game screen serves it.
void OpenGameScreen(std::shared_ptr<GameInfo> info, std::shared_ptr<DeskInfo> desk);

// Sends action with param (block: the busy indicator covers the screen) and
// calls onDone when the reply comes; ReqFor only while the screen is still
// open then.
void Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool block,
         std::function<void(const OriPlugin::RPC::RPCResp&)> onDone);

template <class Screen>
void ReqFor(Screen* screen, const std::string& action, const OriPlugin::Data::Json::JObject& param,
            std::function<void(Screen&, const OriPlugin::RPC::RPCResp&)> onDone) {
  Req(action, param, true, [self = Engine::Ref<Screen>(screen), action, onDone = std::move(onDone)](const auto& resp) {
    if (!self || !self->IsOpen()) {
      Engine::Log::Info("Reply to " + action + " after its screen closed: dropped");
      return;
    }
    if (onDone) onDone(*self, resp);
  });
}

}  // namespace Match
