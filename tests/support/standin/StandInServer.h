#pragma once
// The stand-in game server: the game's link protocol on a WebSocket at
// 127.0.0.1, with guest log-in, rooms and desks, games judged by the core,
// clocks, robots, spectators, records and invitations. Its state lives on
// the server's thread; a test may look at it (or change it) under the lock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/standin/ServerOptions.h"

namespace Gomoku::StandIn {

class World;

class StandInServer {
 public:
  explicit StandInServer(ServerOptions options = {});
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  uint16_t Port() const;
  std::string Url() const;  // "ws://127.0.0.1:port/"

  // Runs look under the server's lock.
  void Inspect(const std::function<void(World&)>& look);
  // Shuts the TCP connection of a connection number without a close frame.
  void Drop(int conn);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace Gomoku::StandIn
