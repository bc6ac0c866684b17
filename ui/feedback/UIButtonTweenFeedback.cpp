/*
 * Sends the pointer notices through one path that records the rest state before the first tween,
 * since a later reading could catch the target mid-tween.
 */
#include "ui/feedback/UIButtonTweenFeedback.h"

namespace OriUI {

void UIButtonTweenFeedback::EnsureStarted() {
  if (mStarted) return;
  mStarted = true;
  if (!tweenTarget) tweenTarget = transform();
  TakeRest();
}

void UIButtonTweenFeedback::Go(Pose pose) {
  EnsureStarted();
  if (tweenTarget) TweenTo(pose);
}

void UIButtonTweenFeedback::OnPointerEnter(Engine::PointerEventData&) { Go(Pose::Hover); }

void UIButtonTweenFeedback::OnPointerDown(Engine::PointerEventData&) { Go(Pose::Pressed); }

void UIButtonTweenFeedback::OnPointerUp(Engine::PointerEventData&) { Go(Pose::Rest); }

void UIButtonTweenFeedback::OnPointerExit(Engine::PointerEventData&) { Go(Pose::Rest); }

void UIButtonTweenFeedback::OnDisable() {
  // Before the start no rest state is recorded, so there is nothing valid to put back.
  if (mStarted && tweenTarget) ResetTween();
}

}  // namespace OriUI
