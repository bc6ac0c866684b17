/*
 * Reads and writes one side of the rectangle's size delta, picked by axis_. TweenWidth and
 * TweenHeight start through BeginFromCurrent with their own type, so each finds or adds its own
 * kind of component.
 */
#include "ui/tween/TweenRectSize.h"

#include <cmath>

namespace OriUI {

Engine::RectTransform* TweenRectSize::Target() const {
  if (!mTrans) mTrans = GetComponent<Engine::RectTransform>();
  return mTrans.Get();
}

int TweenRectSize::value() const {
  const Engine::RectTransform* rect = Target();
  if (!rect) return 0;
  const Engine::Vector2 size = rect->SizeDelta();
  return static_cast<int>(axis_ == 0 ? size.x : size.y);
}

// Reads the whole size first, so the other side is written back unchanged.
void TweenRectSize::SetValue(int size) {
  Engine::RectTransform* rect = Target();
  if (!rect) return;
  Engine::Vector2 delta = rect->SizeDelta();
  (axis_ == 0 ? delta.x : delta.y) = static_cast<float>(size);
  rect->SetSizeDelta(delta);
}

// From 10 to 15 at factor 0.5 gives 12.5, which is set as 12.
void TweenRectSize::OnUpdate(float factor, bool) {
  // nearbyint rounds halves to even under the default rounding mode.
  SetValue(static_cast<int>(std::nearbyint(static_cast<float>(from) * (1 - factor) + static_cast<float>(to) * factor)));
}

// rect is dereferenced at once, so it must not be null.
TweenWidth* TweenWidth::Begin(Engine::RectTransform* rect, float duration, int width) {
  return BeginFromCurrent<TweenWidth>(rect->gameObject(), duration, width);
}

TweenHeight* TweenHeight::Begin(Engine::RectTransform* rect, float duration, int height) {
  return BeginFromCurrent<TweenHeight>(rect->gameObject(), duration, height);
}

}  // namespace OriUI
