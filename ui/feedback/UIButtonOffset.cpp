/*
 * Tweens the target to its rest position plus the pose's offset. Offsets start from the stored
 * mPos, not from the current place, so repeated hovers do not add up.
 */
#include "ui/feedback/UIButtonOffset.h"

#include "engine/ui/RectTransform.h"
#include "ui/tween/TweenPosition.h"

namespace OriUI {

void UIButtonOffset::TakeRest() {
  if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(tweenTarget.Get())) {
    const Engine::Vector2 anchored = rect->AnchoredPosition();
    mPos = {anchored.x, anchored.y, 0};
  } else {
    mPos = tweenTarget->LocalPosition();
  }
}

void UIButtonOffset::TweenTo(Pose pose) {
  const Engine::Vector3 offset = pose == Pose::Hover ? hover : pose == Pose::Pressed ? pressed : Engine::Vector3();
  // At rest (10, 20), the default pressed offset leads to (12, 18).
  TweenPosition::Begin(tweenTarget->gameObject(), duration, mPos + offset, false)->easeType = EaseType::linear;
}

void UIButtonOffset::ResetTween() { PutTweenAtRest<TweenPosition>(mPos); }

}  // namespace OriUI
