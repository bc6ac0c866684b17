/*
 * Blends two colours and writes the result to all targets found by a single search, while reading
 * takes just one of them.
 */
#include "ui/tween/TweenColor.h"

namespace OriUI {

void TweenColor::Cache() const {
  if (mCached) return;
  // The search is not repeated, so a component added later is not picked up.
  mCached = true;
  mGraphic = GetComponent<Engine::Graphic>();
  if (auto* renderer = GetComponent<Engine::Renderer>()) mMat = renderer->material();
  mLight = GetComponent<Engine::Light>();
  if (!mGraphic && !mMat && !mLight) mGraphic = gameObject()->GetComponentInChildren<Engine::Graphic>();
}

Engine::Color TweenColor::value() const {
  Cache();
  if (mGraphic) return mGraphic->color();
  if (mLight) return mLight->color;
  if (mMat) return mMat->color;
  return Engine::Color::Black();
}

void TweenColor::SetValue(Engine::Color color) {
  Cache();
  if (mGraphic) mGraphic->SetColor(color);
  if (mMat) mMat->color = color;
  if (mLight) {
    mLight->color = color;
    // Alpha does not count: 0.003 in each channel sums to 0.009 and switches the light off.
    mLight->SetEnabled(color.r + color.g + color.b > 0.01f);
  }
}

void TweenColor::OnUpdate(float factor, bool) { SetValue(Engine::Color::Lerp(from, to, factor)); }

TweenColor* TweenColor::Begin(Engine::GameObject* go, float duration, Engine::Color color) {
  return BeginFromCurrent<TweenColor>(go, duration, color);
}

}  // namespace OriUI
