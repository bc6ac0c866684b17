#pragma once
// The stand-in game server's settings: the port, its clock, the waits of
// its robots and its rules of patience, and what a new guest starts with.
#include <cstdint>
#include <functional>
#include <string>

namespace Gomoku::StandIn {

// Milliseconds; the server reads every time from one of these.
using Clock = std::function<int64_t()>;

// The system's steady clock.
Clock SteadyClock();

struct ServerOptions {
  uint16_t Port = 0;  // 0: a free port
  Clock Now;          // empty: the steady clock
  int64_t RobotWaitMs = 3000;    // a lone player in a room gets a robot after this
  int64_t RobotThinkMs = 800;    // the robot's pause before each stone
  int RobotDepth = 3;            // the computer's strength (1 easy, 3 normal, other hard)
  int64_t KickAfterMs = 30000;   // not ready this long after the opponent readied: off the desk
  int64_t GraceMs = 1500;        // added to a move's limit for the link's delay
  bool GuestOnOnline = false;    // "User.Online" logs a guest in too (the desktop game by hand)
  int64_t StartCoins = 50000;    // a new guest's coins
  int TickMs = 20;               // how often clocks, robots and kicks are looked at
  uint64_t Seed = 0;             // the robots' random source; 0: a random seed
  // A line for each log-in, game start and end, and lost connection; none when empty.
  std::function<void(const std::string&)> Log;
};

}  // namespace Gomoku::StandIn
