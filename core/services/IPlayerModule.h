#pragma once
// The player module as the game core uses it: the own profile and the
// endgame progress.
#include <memory>

#include "framework/json/JToken.h"

class PlayerInfo;

class IPlayerModule {
 public:
  virtual ~IPlayerModule() = default;
  // The own player's profile; every match set-up copies it.
  virtual std::shared_ptr<PlayerInfo> Me() const = 0;
  // Chapter number in decimal to the chapter's current level. The handle
  // shares the module's map, so changes through it are the module's.
  virtual OriPlugin::Data::Json::JObject UnlockedEndGame() = 0;
  // Stores the map in the player's settings; with upload also sends it to
  // the server when logged in.
  virtual void SaveUnlockedEndGame(bool upload) = 0;
};
