/*
 * Shows a running number on a slider, wrapping values that pass its full mark.
 */
#include "ui/tween/TweenSlider.h"

#include <cmath>

#include "engine/Log.h"

namespace OriUI {

void TweenSlider::ValueUpdate(float value, bool) {
  auto* slider = GetComponent<Engine::Slider>();
  if (!slider) {
    Engine::Log::Error("Slider null", this);
    return;
  }
  // 1.25 becomes 0.25 either way; exactly 1 stays full unless NeedCarry is set.
  if (NeedCarry ? value >= 1 : value > 1) value -= std::floor(value);
  slider->SetValue(value);
}

TweenSlider* TweenSlider::Begin(Engine::Slider* slider, float duration, float delay, float from, float to) {
  return BeginOn<TweenSlider>(slider, duration, delay, from, to);
}

}  // namespace OriUI
