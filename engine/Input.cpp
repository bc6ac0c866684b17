/*
 * Keeps key state in one static set of tables, indexed by integer key code. Reports update the
 * held keys at once but queue the down and up events, which BeginFrame publishes for exactly one
 * frame.
 */
#include "engine/Input.h"

#include <unordered_set>

namespace Engine {
namespace {

struct Keys {
  std::unordered_set<int32_t> held;
  std::unordered_set<int32_t> down, up;                // this frame
  std::unordered_set<int32_t> queuedDown, queuedUp;    // reported since the last frame
};

Keys& K() {
  static Keys keys;
  return keys;
}

int32_t Code(KeyCode key) { return static_cast<int32_t>(key); }

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return K().down.contains(Code(key)); }
bool Input::GetKeyUp(KeyCode key) { return K().up.contains(Code(key)); }
bool Input::GetKey(KeyCode key) { return K().held.contains(Code(key)); }

void Input::PressKey(KeyCode key) {
  K().queuedDown.insert(Code(key));
  K().held.insert(Code(key));
}

void Input::ReleaseKey(KeyCode key) {
  K().queuedUp.insert(Code(key));
  // A press and release between two frames leaves the key not held, yet the next frame still shows
  // both down and up.
  K().held.erase(Code(key));
}

void Input::BeginFrame() {
  Keys& k = K();
  k.down = std::move(k.queuedDown);
  k.up = std::move(k.queuedUp);
  // A moved-from set has unspecified contents, so it is emptied explicitly.
  k.queuedDown.clear();
  k.queuedUp.clear();
}

void Input::Reset() { K() = Keys{}; }

}  // namespace Engine
