#pragma once
// Moves the object: its world position with worldSpace, else its local
// position when it has no rectangle, else its rectangle's anchored position
// (x and y; z is left alone).
#include "engine/Object.h"
#include "engine/Vector.h"
#include "engine/ui/RectTransform.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenPosition : public UITweener {
 public:
  Engine::Vector3 from;
  Engine::Vector3 to;
  bool worldSpace = false;
  // Set when the object turns out to have no rectangle, also by a read.
  mutable bool notRectUI = false;

  Engine::Vector3 value() const;
  void SetValue(Engine::Vector3 position);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  // from is read in the space the tween used before the call.
  static TweenPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos, bool isWorldSpace = false);

 protected:
  void Awake() override;
  // Not clamped: an overshooting equation carries the object past its end.
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The rectangle to drive; none (and notRectUI set) without one.
  Engine::RectTransform* Rect() const;

  mutable Engine::Ref<Engine::RectTransform> mRectTransform;
};

}  // namespace OriUI
