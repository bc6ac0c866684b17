/*
 * Passes the match screens' requests, and the opening of the game screen, on to the network
 * module, with a logged warning when nothing can take them.
 */
#include "screens/match/MatchNet.h"

#include "client/Client.h"
#include "client/NetworkModule.h"

namespace Match {

void OpenGameScreen(std::shared_ptr<GameInfo> info, std::shared_ptr<DeskInfo> desk) {
  if (!NetworkModule::screens.OpenGame) {
    Engine::Log::Warning("No game screen to open");
    return;
  }
  NetworkModule::screens.OpenGame(std::move(info), std::move(desk));
}

void Req(const std::string& action, const OriPlugin::Data::Json::JObject& param, bool block,
         std::function<void(const OriPlugin::RPC::RPCResp&)> onDone) {
  Client* client = Client::Ins();
  if (!client || !client->Network) {
    Engine::Log::Warning("No link for " + action);
    // onDone is dropped uncalled here, so callers must not leave cleanup to it.
    return;
  }
  client->Network->Req(action, param, block, std::move(onDone));
}

}  // namespace Match
