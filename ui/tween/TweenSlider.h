#pragma once
// Runs the object's slider. With NeedCarry a value of 1 or more shows its
// fractional part (so 1 is empty); without it only a value above 1 does.
#include "engine/ui/Selectable.h"
#include "ui/tween/TweenNumber.h"

namespace OriUI {

class TweenSlider : public TweenNumber {
 public:
  bool NeedCarry = false;

  void ValueUpdate(float value, bool isFinished) override;

  static TweenSlider* Begin(Engine::Slider* slider, float duration, float delay, float from, float to);
};

}  // namespace OriUI
