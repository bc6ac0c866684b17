#pragma once
// Counts a number on the object's text label, rounded to `digits` decimal
// places (halves to even).
#include "engine/ui/Text.h"
#include "ui/tween/TweenNumber.h"

namespace OriUI {

class TweenText : public TweenNumber {
 public:
  int digits = 0;  // 0..15; others are taken as the nearest of these

  void ValueUpdate(float value, bool isFinished) override;

  static TweenText* Begin(Engine::Text* label, float duration, float delay, float from, float to);
  // The label's text for a number.
  static std::string Format(float value, int digits);
};

}  // namespace OriUI
