/*
 * Blends the local scale linearly between from and to, reading and writing it straight through the
 * transform with nothing cached.
 */
#pragma once
// Scales the object (its local scale).
#include "engine/Object.h"
#include "engine/Vector.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenScale : public UITweener {
 public:
  // With both ends left at one, the tween holds the object at scale (1, 1, 1).
  Engine::Vector3 from = Engine::Vector3::One();
  Engine::Vector3 to = Engine::Vector3::One();

  Engine::Vector3 value() const { return transform()->LocalScale(); }
  void SetValue(Engine::Vector3 scale) { transform()->SetLocalScale(scale); }

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  static TweenScale* Begin(Engine::GameObject* go, float duration, Engine::Vector3 scale);

 protected:
  // Not clamped.
  void OnUpdate(float factor, bool) override { SetValue(from * (1 - factor) + to * factor); }
};

}  // namespace OriUI
