#pragma once
// Turns the target by the Euler angles `hover` while pointed at and
// `pressed` while pressed, applied in its rest rotation's own axes.
#include "engine/Quaternion.h"
#include "engine/Vector.h"
#include "ui/feedback/UIButtonTweenFeedback.h"

namespace OriUI {

class UIButtonRotation : public UIButtonTweenFeedback {
 public:
  UIButtonRotation() : UIButtonTweenFeedback(0.2f) {}

  Engine::Vector3 hover;
  Engine::Vector3 pressed;

 protected:
  void TakeRest() override { mRot = tweenTarget->LocalRotation(); }
  void TweenTo(Pose pose) override;
  void ResetTween() override;

 private:
  Engine::Quaternion mRot;
};

}  // namespace OriUI
