#pragma once
// A scroll area's vertical position blended towards a value: chat lists
// glide to their newest line (0, the bottom).
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/tween/TweenNumber.h"

namespace Shell {

class TweenScrollPosition : public OriUI::TweenNumber {
 public:
  void ValueUpdate(float value, bool) override {
    if (auto* scroll = gameObject()->GetComponent<Engine::ScrollRect>())
      scroll->SetNormalizedPosition({scroll->HorizontalNormalizedPosition(), value});
  }
  static void Begin(Engine::ScrollRect* scroll, float duration, float to) {
    BeginOn<TweenScrollPosition>(scroll, duration, 0, scroll->VerticalNormalizedPosition(), to);
  }
};

}  // namespace Shell
