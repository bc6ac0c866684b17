/*
 * Starts a linear scale tween toward the pose's absolute scale, and on reset writes the rest scale
 * without a tween.
 */
#include "ui/feedback/UIButtonScale.h"

#include "ui/tween/TweenScale.h"

namespace OriUI {

void UIButtonScale::TweenTo(Pose pose) {
  const Engine::Vector3 scale = pose == Pose::Hover ? hover : pose == Pose::Pressed ? pressed : mScale;
  TweenScale::Begin(tweenTarget->gameObject(), duration, scale)->easeType = EaseType::linear;
}

void UIButtonScale::ResetTween() { PutTweenAtRest<TweenScale>(mScale); }

}  // namespace OriUI
