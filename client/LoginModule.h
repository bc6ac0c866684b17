#pragma once
// The log-in module. For now it holds the host's log-in data from the
// bridge's first answer; the game-server and account-centre log-in come
// with the network modules.
#include "client/ImmediateModule.h"
#include "framework/json/JObject.h"

class LoginModule : public ImmediateModule {
 public:
  // The host's "LoginData" of its "init" answer, or null.
  static inline OriPlugin::Data::Json::JObject LoginData{nullptr};
};
