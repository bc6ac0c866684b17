#pragma once
// The client configuration as the game core reads it.

class IClientConfig {
 public:
  virtual ~IClientConfig() = default;
  // True on a TV build.
  virtual bool TVMode() const = 0;
  // Pay results are fetched from the game server.
  virtual bool PaySupported() const = 0;
};
