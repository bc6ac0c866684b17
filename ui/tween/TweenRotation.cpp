/*
 * Blends Euler angles and turns them into a quaternion for each update. Begin and the
 * current-value setters convert the other way, from quaternion to angles.
 */
#include "ui/tween/TweenRotation.h"

#include "engine/Mathf.h"

namespace OriUI {

Engine::Quaternion TweenRotation::value() const {
  return worldSpace ? transform()->Rotation() : transform()->LocalRotation();
}

void TweenRotation::SetValue(Engine::Quaternion rotation) {
  if (worldSpace) transform()->SetRotation(rotation);
  else transform()->SetLocalRotation(rotation);
}

// From 350 to 10 at factor 0.5 gives 180, not 0.
void TweenRotation::OnUpdate(float factor, bool) {
  using Engine::Mathf::Lerp;
  SetValue(Engine::Quaternion::Euler(Lerp(from.x, to.x, factor), Lerp(from.y, to.y, factor), Lerp(from.z, to.z, factor)));
}

TweenRotation* TweenRotation::Begin(Engine::GameObject* go, float duration, Engine::Quaternion rot, bool isWorldSpace) {
  TweenRotation* comp = UITweener::Begin<TweenRotation>(go, duration);
  comp->from = comp->value().EulerAngles();
  comp->to = rot.EulerAngles();
  comp->worldSpace = isWorldSpace;
  // Needs to and worldSpace already set, because a zero duration applies them here.
  comp->EndAtOnceIfInstant(duration);
  return comp;
}

}  // namespace OriUI
