#pragma once
// On a control not yet available: it takes no input of its own and a click
// tells the player that it is still being made.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class Image;
class Button;
class Toggle;
}  // namespace Engine

namespace Shell {

class NotOpenTip : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Image> image_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Toggle> toggle_;
};

}  // namespace Shell
