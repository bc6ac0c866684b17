#pragma once
// Fades a canvas group: the object's, else the first below it, else one
// added to the object.
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenCanvasGroupAlpha : public UITweener {
 public:
  float from = 1;
  float to = 1;

  float value() const { return Target()->alpha; }
  void SetValue(float alpha) { Target()->alpha = alpha; }

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenCanvasGroupAlpha* Begin(Engine::GameObject* go, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::CanvasGroup* Target() const;
  mutable Engine::Ref<Engine::CanvasGroup> mGroup;
};

}  // namespace OriUI
