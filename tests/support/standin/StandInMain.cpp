// The stand-in game server run by hand: it listens on 127.0.0.1 (the port
// given, else a free one), prints the option that points the game at it, and
// serves until it is stopped. "User.Online" logs a guest in here, so a
// desktop window without an account log-in can play.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <chrono>
#include <thread>

#include "tests/support/standin/StandInServer.h"

namespace {

volatile std::sig_atomic_t stop = 0;

void OnSignal(int) { stop = 1; }

}  // namespace

int main(int argc, char** argv) {
  Gomoku::StandIn::ServerOptions options;
  options.GuestOnOnline = true;
  options.Log = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  if (argc > 1) {
    const long port = std::strtol(argv[1], nullptr, 10);
    if (port < 0 || port > 65535) {
      std::fprintf(stderr, "usage: %s [port]\n", argv[0]);
      return 2;
    }
    options.Port = static_cast<uint16_t>(port);
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  Gomoku::StandIn::StandInServer server(options);
  std::printf("Stand-in game server on %s\nStart the game with:  --server %s\n", server.Url().c_str(),
              server.Url().c_str());
  std::fflush(stdout);
  while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}
