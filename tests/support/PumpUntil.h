#pragma once
// Frame passes until a condition holds, for tests that wait on real sockets
// or threads without sleeping longer than they must.
#include <chrono>
#include <functional>
#include <thread>

namespace Gomoku::Test {

// Runs pass until done() holds or the cap passes; true when done() held.
inline bool PumpUntil(const std::function<void()>& pass, const std::function<bool()>& done,
                      std::chrono::milliseconds cap = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + cap;
  while (std::chrono::steady_clock::now() < end) {
    pass();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace Gomoku::Test
