#pragma once
// Fades the alpha of the object's UI graphic, or of the first one below it.
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenAlpha : public UITweener {
 public:
  float from = 1;
  float to = 1;
  // After each write: a graphic at alpha 0 is disabled, one above 0 enabled.
  bool AutoDisableByAlpha = true;

  // 0 without a graphic.
  float value() const;
  void SetValue(float alpha);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenAlpha* Begin(Engine::GameObject* go, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::Graphic* Target() const;
  mutable Engine::Ref<Engine::Graphic> mGraphic;
};

}  // namespace OriUI
