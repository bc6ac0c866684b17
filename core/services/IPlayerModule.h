#pragma once
// The player module as the game core uses it: the own profile.
#include <memory>

class PlayerInfo;

class IPlayerModule {
 public:
  virtual ~IPlayerModule() = default;
  // The own player's profile; every match set-up copies it.
  virtual std::shared_ptr<PlayerInfo> Me() const = 0;
};
