/*
 * Blends between two alphas and writes the result into the graphic's colour, leaving red, green
 * and blue alone. The graphic is found on first use, and searched for again whenever the reference
 * is empty.
 */
#include "ui/tween/TweenAlpha.h"

#include "engine/Mathf.h"

namespace OriUI {

Engine::Graphic* TweenAlpha::Target() const {
  if (!mGraphic) {
    mGraphic = GetComponent<Engine::Graphic>();
    if (!mGraphic) mGraphic = gameObject()->GetComponentInChildren<Engine::Graphic>();
  }
  return mGraphic.Get();
}

float TweenAlpha::value() const {
  const Engine::Graphic* graphic = Target();
  return graphic ? graphic->color().a : 0.0f;
}

void TweenAlpha::SetValue(float alpha) {
  Engine::Graphic* graphic = Target();
  if (!graphic) return;
  Engine::Color c = graphic->color();
  c.a = alpha;
  graphic->SetColor(c);
  if (!AutoDisableByAlpha) return;
  // Switches only on a change: fading from 1 to 0 leaves the graphic enabled at 0.5 and disables
  // it at 0.
  if (alpha <= 0 && graphic->Enabled()) graphic->SetEnabled(false);
  else if (alpha > 0 && !graphic->Enabled()) graphic->SetEnabled(true);
}

void TweenAlpha::OnUpdate(float factor, bool) { SetValue(Engine::Mathf::Lerp(from, to, factor)); }

TweenAlpha* TweenAlpha::Begin(Engine::GameObject* go, float duration, float alpha) {
  return BeginFromCurrent<TweenAlpha>(go, duration, alpha);
}

}  // namespace OriUI
