#include "ui/feedback/SliderColors.h"

#include <cmath>

#include "engine/Log.h"

namespace OriUI {

void SliderColors::Start() {
  mSlider = GetComponent<Engine::Slider>();
  if (!mSlider) {
    Engine::Log::Error("Slider null", this);
    return;
  }
  if (!target) target = mSlider->gameObject()->GetComponentInChildren<Engine::Image>();
  listener_ = mSlider->onValueChanged.AddListener([this](float value) { OnValueChanged(value); });
  OnValueChanged(mSlider->Value());
}

void SliderColors::OnDestroy() {
  if (mSlider && listener_ >= 0) mSlider->onValueChanged.RemoveListener(listener_);
}

void SliderColors::OnValueChanged(float value) {
  // An empty scale has nothing to show.
  if (colors.empty()) return;
  const int n = static_cast<int>(colors.size());
  const float p = static_cast<float>(n - 1) * value;
  const int i = static_cast<int>(std::floor(p));
  // Values below 0 (a slider with a negative minimum) show the first colour.
  Engine::Color color = colors[0];
  if (i >= 0 && i + 1 < n) color = Engine::Color::Lerp(At(i), At(i + 1), p - static_cast<float>(i));
  else if (i >= 0 && i < n) color = At(i);
  if (target) target->SetColor(color);
}

}  // namespace OriUI
