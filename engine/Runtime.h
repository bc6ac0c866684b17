#pragma once
// The frame loop. One Tick is one frame, in this order:
//   1. clocks advance by dt (real seconds) and the keys of the frame latch;
//   2. Start of every component that is active and enabled and not started;
//   3. Update of every started, active, enabled component, in creation order;
//   4. frame tasks (asynchronous resource loads among them) and timed steps;
//   5. LateUpdate, like Update;
//   6. end of the frame: queued destroys, then a requested scene load.
// Tests drive Tick by hand with chosen deltas; the app drives it in real time.
namespace Engine {

class Runtime {
 public:
  static void Tick(float dt);
  static bool InFrame();
  // Destroys every object at once and resets the clocks (to the system
  // clock), frame tasks, keys, scenes and application state. For tests.
  static void Reset();
};

}  // namespace Engine
