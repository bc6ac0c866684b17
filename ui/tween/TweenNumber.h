#pragma once
// A number blended from `from` to `to` (not clamped) and handed to a widget
// looked up at every write: the shared part of TweenSlider and TweenText.
#include "engine/Component.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenNumber : public UITweener {
 public:
  float from = 0;
  float to = 0;

  // The number last blended or set; the widget is not read.
  float value() const { return mValue; }
  void SetValue(float number) { mValue = number; }

  // Writes a number to the widget.
  virtual void ValueUpdate(float value, bool isFinished) = 0;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

  // Begin for a widget: from, to and delay come from the caller.
  template <class T>
  static T* BeginOn(Engine::Component* widget, float duration, float delay, float from, float to) {
    T* comp = UITweener::Begin<T>(widget->gameObject(), duration);
    comp->from = from;
    comp->to = to;
    comp->delay = delay;
    comp->EndAtOnceIfInstant(duration);
    return comp;
  }

 private:
  float mValue = 0;
};

}  // namespace OriUI
