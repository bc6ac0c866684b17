/*
 * Turns key states into events, with a group of keys standing for one action. Update raises the
 * events at once in a fixed order, so handlers run inside it, and an OK press goes out before a
 * release seen in the same frame.
 */
#include "ui/focus/FocusInputListener.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Input.h"
#include "engine/Time.h"

namespace OriPlugin::Focus {

namespace {

using Engine::KeyCode;

constexpr std::initializer_list<KeyCode> kOk{KeyCode::Return, KeyCode::JoystickButton0, KeyCode::LineFeed};
constexpr std::initializer_list<KeyCode> kBack{KeyCode::Escape, KeyCode::Pause, KeyCode::JoystickButton11,
                                               KeyCode::JoystickButton1};
constexpr std::initializer_list<KeyCode> kMenu{KeyCode::Menu, KeyCode::RightControl};

bool AnyDown(std::initializer_list<KeyCode> keys) {
  return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return Engine::Input::GetKeyDown(k); });
}

bool AnyUp(std::initializer_list<KeyCode> keys) {
  return std::any_of(keys.begin(), keys.end(), [](KeyCode k) { return Engine::Input::GetKeyUp(k); });
}

}  // namespace

// These checks answer from the key state alone: IsPointerUp can be true for a release that Update
// drops.
bool FocusInputListener::IsRightArrow() { return AnyUp({KeyCode::RightArrow}); }
bool FocusInputListener::IsUpArrow() { return AnyUp({KeyCode::UpArrow}); }
bool FocusInputListener::IsLeftArrow() { return AnyUp({KeyCode::LeftArrow}); }
bool FocusInputListener::IsDownArrow() { return AnyUp({KeyCode::DownArrow}); }
bool FocusInputListener::IsPointerDown() { return AnyDown(kOk); }
bool FocusInputListener::IsPointerUp() { return AnyUp(kOk); }
bool FocusInputListener::IsBackDown() { return AnyDown(kBack); }
bool FocusInputListener::IsBackUp() { return AnyUp(kBack); }
bool FocusInputListener::IsMenuUp() { return AnyUp(kMenu); }
bool FocusInputListener::IsHomeUp() { return AnyUp({KeyCode::Home}); }

void FocusInputListener::Update() {
  // The timer starts at 0, so an OK release in the first 0.1 s is dropped as well.
  delayTime = std::min(delayTime + Engine::Time::UnscaledDeltaTime(), PointerDownDelay);
  if (IsRightArrow()) OnRight.Raise();
  if (IsUpArrow()) OnUp.Raise();
  if (IsLeftArrow()) OnLeft.Raise();
  if (IsDownArrow()) OnDown.Raise();
  if (IsPointerDown()) OnPointerDown.Raise();
  // A dropped release doesn't restart the wait: after one accepted at 0 s, one at 0.06 s is
  // dropped and one at 0.12 s passes. OK presses are raised without regard to this timer.
  if (IsPointerUp() && delayTime >= PointerDownDelay) {
    delayTime = 0;
    OnPointerUp.Raise();
  }
  if (IsBackDown()) OnBackDown.Raise();
  if (IsBackUp()) OnBackUp.Raise();
  if (IsMenuUp()) OnMenu.Raise();
  if (IsHomeUp()) OnHome.Raise();
}

}  // namespace OriPlugin::Focus
