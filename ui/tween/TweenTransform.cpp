/*
 * Blends the object's pose towards the end transform, whose pose is read at each update, so a
 * moving target is followed. The start is read live too when from is set; otherwise the remembered
 * pose serves.
 */
#include "ui/tween/TweenTransform.h"

namespace OriUI {

void TweenTransform::OnUpdate(float factor, bool isFinished) {
  Engine::Transform* end = to.Get();
  // Without an end, nothing is moved, remembered or reparented.
  if (!end) return;
  if (!mTrans) {
    // Remembered once for the component's life, never refreshed.
    mTrans = transform();
    mPos = mTrans->Position();
    mRot = mTrans->Rotation();
    mScale = mTrans->LocalScale();
  }
  const Engine::Transform* start = from.Get();
  const Engine::Vector3 startPos = start ? start->Position() : mPos;
  const Engine::Vector3 startScale = start ? start->LocalScale() : mScale;
  const Engine::Quaternion startRot = start ? start->Rotation() : mRot;
  mTrans->SetPosition(startPos * (1 - factor) + end->Position() * factor);
  mTrans->SetLocalScale(startScale * (1 - factor) + end->LocalScale() * factor);
  mTrans->SetRotation(Engine::Quaternion::Slerp(startRot, end->Rotation(), factor));
  // Comes last: SetLocalScale after the change of parent would be measured against the new parent
  // and alter the size.
  if (parentWhenFinished && isFinished) mTrans->SetParent(end, true);
}

TweenTransform* TweenTransform::Begin(Engine::GameObject* go, float duration, Engine::Transform* to) {
  return Begin(go, duration, nullptr, to);
}

TweenTransform* TweenTransform::Begin(Engine::GameObject* go, float duration, Engine::Transform* from,
                                      Engine::Transform* to) {
  TweenTransform* comp = UITweener::Begin<TweenTransform>(go, duration);
  comp->from = from;
  comp->to = to;
  comp->EndAtOnceIfInstant(duration);
  return comp;
}

}  // namespace OriUI
