/*
 * Glides a list's content towards a focused row. OnFocused works out the target and sets isMove,
 * Update moves the content while that flag is set, and losing the focus or running out of time
 * clears it.
 */
#include "screens/match/ScrollFocusItem.h"

#include <cmath>

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/match/GameAreaSize.h"

namespace Match {

void ScrollFocusItem::OnFocused() {
  FocusItem::OnFocused();
  Engine::RectTransform* content = Content();
  if (!content) return;
  // The row's height is measured in the content's own space. With an area 1280 high and a row at
  // -900, the target is -640 + 900 = 260; a row within closeContentEdge of the origin starts no
  // glide.
  const float a = content->InverseTransformPoint(transform()->Position()).y;
  if (std::abs(a) <= closeContentEdge) return;
  targetY = -GameAreaSize(*transform()).y / 2 - a;
  isMove = true;
  timer = 0;
}

void ScrollFocusItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  isMove = false;
  timer = 0;
}

void ScrollFocusItem::Update() {
  Engine::RectTransform* content = isMove ? Content() : nullptr;
  if (!content) return;
  const Engine::Vector2 at = content->AnchoredPosition();
  // Each frame covers a tenth of the remaining way, and the glide ends by time, not on arrival.
  content->SetAnchoredPosition({at.x, Engine::Mathf::Lerp(at.y, targetY, 0.1f)});
  timer += Engine::Time::DeltaTime();
  if (timer < updateTime) return;
  isMove = false;
  timer = 0;
}

Engine::RectTransform* ScrollFocusItem::Content() {
  if (!contentRect)
    if (auto* list = gameObject()->GetComponentInParent<Engine::ScrollRect>(true)) contentRect = list->content;
  return contentRect.Get();
}

void ScrollFocusItem::Register() {
  Engine::ComponentFactory::Register<ScrollFocusItem>("Match.ScrollFocusItem")
      .Inherit<OriPlugin::Focus::FocusItem>()
      .Setting("contentRect", &ScrollFocusItem::contentRect)
      .Setting("updateTime", &ScrollFocusItem::updateTime)
      .Setting("closeContentEdge", &ScrollFocusItem::closeContentEdge);
}

}  // namespace Match
