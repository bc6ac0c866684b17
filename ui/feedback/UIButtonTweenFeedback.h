#pragma once
// The shared part of the buttons that nudge, turn or shrink a target while
// pointed at or pressed: the target (its own transform unless the template
// names one), the rest state taken once when it starts, and the tweens
// toward hover, pressed and rest. Release and exit both return to rest. A
// button disabled while pressed puts its target straight back at rest.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "ui/feedback/PointerFeedbackEvents.h"

namespace OriUI {

class UIButtonTweenFeedback : public Engine::Component, public PointerFeedbackEvents {
 public:
  Engine::Ref<Engine::Transform> tweenTarget;
  float duration;

  void OnPointerEnter(Engine::PointerEventData&) override;
  void OnPointerDown(Engine::PointerEventData&) override;
  void OnPointerClick(Engine::PointerEventData&) override {}
  void OnPointerUp(Engine::PointerEventData&) override;
  void OnPointerExit(Engine::PointerEventData&) override;

 protected:
  explicit UIButtonTweenFeedback(float tweenDuration) : duration(tweenDuration) {}

  enum class Pose { Rest, Hover, Pressed };
  // Remembers the target's rest state.
  virtual void TakeRest() = 0;
  // Starts the target's tween toward a pose.
  virtual void TweenTo(Pose pose) = 0;
  // Puts the target's tween of this kind, if any, at rest and stops it.
  virtual void ResetTween() = 0;

  // The target's first tween of a kind, if any, set straight to rest and stopped.
  template <class TTween, class V>
  void PutTweenAtRest(const V& rest) {
    if (auto* tween = tweenTarget->template GetComponent<TTween>()) {
      tween->SetValue(rest);
      tween->SetEnabled(false);
    }
  }

  void Start() override { EnsureStarted(); }
  void OnDisable() override;

 private:
  // Also run by a pointer notice that comes before the first frame.
  void EnsureStarted();
  void Go(Pose pose);

  bool mStarted = false;
};

}  // namespace OriUI
