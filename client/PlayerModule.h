#pragma once
// The player's data. Until the player records are built here the own
// profile is a new one and the endgame progress lives for the run.
#include <memory>

#include "client/ImmediateModule.h"
#include "core/services/IPlayerModule.h"
#include "core/services/PlayerInfo.h"
#include "framework/json/JObject.h"

class PlayerModule : public ImmediateModule, public IPlayerModule {
 public:
  std::shared_ptr<PlayerInfo> Me() const override { return me_; }
  OriPlugin::Data::Json::JObject UnlockedEndGame() override { return unlockedEndGame_; }
  void SaveUnlockedEndGame(bool /*upload*/) override {}

 private:
  std::shared_ptr<PlayerInfo> me_ = std::make_shared<PlayerInfo>();
  OriPlugin::Data::Json::JObject unlockedEndGame_;
};
