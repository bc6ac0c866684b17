#pragma once
// Scales the target to `hover` while pointed at and to `pressed` while
// pressed (absolute scales), back to its rest scale on release and exit.
#include "engine/Vector.h"
#include "ui/feedback/UIButtonTweenFeedback.h"

namespace OriUI {

class UIButtonScale : public UIButtonTweenFeedback {
 public:
  UIButtonScale() : UIButtonTweenFeedback(0.1f) {}

  Engine::Vector3 hover = Engine::Vector3::One();
  Engine::Vector3 pressed{0.95f, 0.95f, 0.95f};

 protected:
  void TakeRest() override { mScale = tweenTarget->LocalScale(); }
  void TweenTo(Pose pose) override;
  void ResetTween() override;

 private:
  Engine::Vector3 mScale;
};

}  // namespace OriUI
