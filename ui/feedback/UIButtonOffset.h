#pragma once
// Nudges the target by `hover` while pointed at and by `pressed` while
// pressed, from its rest position (its anchored position when it has a
// rectangle, else its local position).
#include "engine/Vector.h"
#include "ui/feedback/UIButtonTweenFeedback.h"

namespace OriUI {

class UIButtonOffset : public UIButtonTweenFeedback {
 public:
  UIButtonOffset() : UIButtonTweenFeedback(0.2f) {}

  Engine::Vector3 hover;
  Engine::Vector3 pressed{2, -2, 0};

 protected:
  void TakeRest() override;
  void TweenTo(Pose pose) override;
  void ResetTween() override;

 private:
  Engine::Vector3 mPos;
};

}  // namespace OriUI
