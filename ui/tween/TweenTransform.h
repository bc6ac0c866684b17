#pragma once
// Carries the object's world position, world rotation and local scale from
// one object's pose (or, without `from`, the pose it had at its first update)
// to another's.
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Vector.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenTransform : public UITweener {
 public:
  Engine::Ref<Engine::Transform> from;
  Engine::Ref<Engine::Transform> to;
  // When it finishes, the object moves under `to`, keeping its world pose.
  bool parentWhenFinished = false;

  static TweenTransform* Begin(Engine::GameObject* go, float duration, Engine::Transform* to);
  static TweenTransform* Begin(Engine::GameObject* go, float duration, Engine::Transform* from, Engine::Transform* to);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::Ref<Engine::Transform> mTrans;
  Engine::Vector3 mPos;
  Engine::Quaternion mRot;
  Engine::Vector3 mScale;
};

}  // namespace OriUI
