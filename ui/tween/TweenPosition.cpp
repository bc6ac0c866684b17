/*
 * Drives one of three positions, chosen anew on each read or write: world position, local position
 * or the rectangle's anchored position. OnUpdate blends from and to and passes the result to
 * SetValue, while value reads back through the same choice. Both depend on Rect, which caches the
 * lookup.
 */
#include "ui/tween/TweenPosition.h"

namespace OriUI {

void TweenPosition::Awake() {
  mRectTransform = GetComponent<Engine::RectTransform>();
  if (!mRectTransform) notRectUI = true;
}

// A failed lookup is remembered in notRectUI, so a rectangle added afterwards is not noticed.
Engine::RectTransform* TweenPosition::Rect() const {
  if (notRectUI) return nullptr;
  if (!mRectTransform) mRectTransform = GetComponent<Engine::RectTransform>();
  if (!mRectTransform) notRectUI = true;
  return mRectTransform.Get();
}

Engine::Vector3 TweenPosition::value() const {
  Engine::RectTransform* rect = Rect();
  if (worldSpace) return transform()->Position();
  if (!rect) return transform()->LocalPosition();
  const Engine::Vector2 anchored = rect->AnchoredPosition();
  return {anchored.x, anchored.y, 0};
}

void TweenPosition::SetValue(Engine::Vector3 position) {
  Engine::RectTransform* rect = Rect();
  if (worldSpace) transform()->SetPosition(position);
  else if (!rect) transform()->SetLocalPosition(position);
  else rect->SetAnchoredPosition({position.x, position.y});
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(from * (1 - factor) + to * factor); }

TweenPosition* TweenPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 pos, bool isWorldSpace) {
  TweenPosition* comp = UITweener::Begin<TweenPosition>(go, duration);
  comp->from = comp->value();
  comp->to = pos;
  comp->worldSpace = isWorldSpace;
  // Prepare has already handled a zero duration with the old targets; this repeat makes it land on
  // pos, so it must follow both assignments.
  comp->EndAtOnceIfInstant(duration);
  return comp;
}

}  // namespace OriUI
