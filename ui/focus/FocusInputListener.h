#pragma once
// Polls the keys of a TV remote, a keyboard or a game pad once per frame and
// raises ten key actions. Arrows, Menu and Home act on release; OK and Back
// on press and on release, with OK releases closer than 0.1 s (real time)
// to the last accepted one dropped.
#include "engine/Event.h"
#include "ui/stack/Singleton.h"

namespace OriPlugin::Focus {

class FocusInputListener : public Singleton<FocusInputListener> {
 public:
  Engine::Event<> OnLeft;
  Engine::Event<> OnRight;
  Engine::Event<> OnUp;
  Engine::Event<> OnDown;
  Engine::Event<> OnPointerDown;
  Engine::Event<> OnPointerUp;
  Engine::Event<> OnBackDown;
  Engine::Event<> OnBackUp;
  Engine::Event<> OnMenu;
  Engine::Event<> OnHome;
  float delayTime = 0;  // since the last accepted OK release, capped at PointerDownDelay

  static constexpr float PointerDownDelay = 0.1f;

  static bool IsRightArrow();
  static bool IsUpArrow();
  static bool IsLeftArrow();
  static bool IsDownArrow();
  static bool IsPointerDown();
  static bool IsPointerUp();
  static bool IsBackDown();
  static bool IsBackUp();
  static bool IsMenuUp();
  static bool IsHomeUp();

 protected:
  void Update() override;
};

}  // namespace OriPlugin::Focus
