#pragma once
// The network module as the game core uses it.

class INetworkModule {
 public:
  virtual ~INetworkModule() = default;
  // True while the player is logged in on the current game-server connection.
  virtual bool IsLogin() const = 0;
};
