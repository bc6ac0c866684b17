#pragma once
// A clean engine on a manual clock and a loopback HTTP server. The network
// moves in real time while the frame clock moves only by each frame's delta,
// so time-outs are reached by large deltas and transfers by pumping frames.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Runtime.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

class HttpTest : public EngineTest {
 protected:
  // Frames of dt until the condition holds; false after 10 s of real time.
  static bool PumpUntil(const std::function<bool()>& done, float dt = 0.01f) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Engine::Runtime::Tick(dt);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  }

  Gomoku::Test::LocalHttpServer server_;
};
