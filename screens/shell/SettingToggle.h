#pragma once
// The on and off looks beside a toggle: they follow the toggle's state, on
// every click and every change.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class GameObject;
class Toggle;
}  // namespace Engine

namespace Shell {

class SettingToggle : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  Engine::Ref<Engine::GameObject> onNode, offNode;

  void Refresh();
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Toggle> _toggle;
};

}  // namespace Shell
