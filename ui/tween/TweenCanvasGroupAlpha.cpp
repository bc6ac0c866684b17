/*
 * Blends an alpha and writes it to a canvas group that is found or created on first use.
 */
#include "ui/tween/TweenCanvasGroupAlpha.h"

#include "engine/Mathf.h"

namespace OriUI {

Engine::CanvasGroup* TweenCanvasGroupAlpha::Target() const {
  if (!mGroup) {
    mGroup = GetComponent<Engine::CanvasGroup>();
    if (!mGroup) mGroup = gameObject()->GetComponentInChildren<Engine::CanvasGroup>();
    // value and SetValue dereference the result unchecked, so a missing group is added here.
    if (!mGroup) mGroup = gameObject()->AddComponent<Engine::CanvasGroup>();
  }
  return mGroup.Get();
}

void TweenCanvasGroupAlpha::OnUpdate(float factor, bool) { SetValue(Engine::Mathf::Lerp(from, to, factor)); }

TweenCanvasGroupAlpha* TweenCanvasGroupAlpha::Begin(Engine::GameObject* go, float duration, float alpha) {
  return BeginFromCurrent<TweenCanvasGroupAlpha>(go, duration, alpha);
}

}  // namespace OriUI
