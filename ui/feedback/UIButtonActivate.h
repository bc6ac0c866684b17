#pragma once
// A click shows (state true) or hides (state false) another object.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/feedback/PointerFeedbackEvents.h"

namespace OriUI {

class UIButtonActivate : public Engine::Component, public PointerFeedbackEvents {
 public:
  Engine::Ref<Engine::GameObject> target;
  bool state = true;

  void OnPointerEnter(Engine::PointerEventData&) override {}
  void OnPointerDown(Engine::PointerEventData&) override {}
  void OnPointerClick(Engine::PointerEventData&) override {
    if (target) target->SetActive(state);
  }
  void OnPointerUp(Engine::PointerEventData&) override {}
  void OnPointerExit(Engine::PointerEventData&) override {}
};

}  // namespace OriUI
