/*
 * Writes a running number into the text label, formatting it afresh at each update.
 */
#include "ui/tween/TweenText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"

namespace OriUI {

// 0.125 with 2 digits scales to 12.5, rounds to 12 and prints "0.12". The %g format drops trailing
// zeros, so 1.5 with 2 digits stays "1.5".
std::string TweenText::Format(float value, int digits) {
  const double scale = std::pow(10.0, std::clamp(digits, 0, 15));
  double rounded = std::nearbyint(static_cast<double>(value) * scale) / scale;  // halves to even
  if (rounded == 0) rounded = 0;                                                 // no "-0"
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", rounded);
  return text;
}

void TweenText::ValueUpdate(float value, bool) {
  auto* label = GetComponent<Engine::Text>();
  if (!label) {
    Engine::Log::Error("Text null", this);
    return;
  }
  label->SetText(Format(value, digits));
}

TweenText* TweenText::Begin(Engine::Text* label, float duration, float delay, float from, float to) {
  return BeginOn<TweenText>(label, duration, delay, from, to);
}

}  // namespace OriUI
