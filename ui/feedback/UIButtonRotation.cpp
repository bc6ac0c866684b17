/*
 * Tweens the target to its rest rotation, turned by the pose's angles.
 */
#include "ui/feedback/UIButtonRotation.h"

#include "ui/tween/TweenRotation.h"

namespace OriUI {

void UIButtonRotation::TweenTo(Pose pose) {
  // Starting from mRot rather than the current rotation keeps interrupted turns from piling up.
  const Engine::Quaternion turn = pose == Pose::Hover     ? mRot * Engine::Quaternion::Euler(hover)
                                  : pose == Pose::Pressed ? mRot * Engine::Quaternion::Euler(pressed)
                                                          : mRot;
  TweenRotation::Begin(tweenTarget->gameObject(), duration, turn, false)->easeType = EaseType::linear;
}

void UIButtonRotation::ResetTween() { PutTweenAtRest<TweenRotation>(mRot); }

}  // namespace OriUI
