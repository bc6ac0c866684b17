#pragma once
// Turns the object (local rotation, or world with worldSpace) through Euler
// angles, each angle blended on its own, so 350 to 10 degrees goes the long way.
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenRotation : public UITweener {
 public:
  Engine::Vector3 from;  // Euler angles in degrees
  Engine::Vector3 to;
  bool worldSpace = false;

  Engine::Quaternion value() const;
  void SetValue(Engine::Quaternion rotation);

  void SetStartToCurrentValue() override { from = value().EulerAngles(); }
  void SetEndToCurrentValue() override { to = value().EulerAngles(); }
  void SetCurrentValueToStart() { SetValue(Engine::Quaternion::Euler(from)); }
  void SetCurrentValueToEnd() { SetValue(Engine::Quaternion::Euler(to)); }

  // from is read in the space the tween used before the call.
  static TweenRotation* Begin(Engine::GameObject* go, float duration, Engine::Quaternion rot, bool isWorldSpace);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace OriUI
