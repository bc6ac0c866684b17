/*
 * Turns the focus on a map slot into a vertical target for the map and eases the map there a step
 * per Update until the focus goes.
 */
#include "screens/match/MapPointFocusItem.h"

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "screens/match/EndGameMapBoard.h"
#include "screens/match/GameAreaSize.h"

namespace Match {

// The step to the larger factor comes one slot earlier when the segment number divides by 4: slot
// 4 gives 0.4 in segment 8 but 0.3 in segment 7.
float MapPointFocusItem::Factor(int index, int segmentNumber) {
  if (segmentNumber % 4 != 0) return index <= 4 ? 0.3f : 0.35f;
  return index <= 3 ? 0.3f : 0.4f;
}

void MapPointFocusItem::OnFocused() {
  FocusItem::OnFocused();
  const auto* segment = dynamic_cast<const Engine::RectTransform*>(transform()->Parent());
  if (!segment || !mapRect) return;
  const int i = transform()->GetSiblingIndex();
  const float f = Factor(i, EndGameMapBoard::TrailingNumber(segment->gameObject()->Name()));
  // Slot 5 of segment 7 has factor 0.35, so 0.35 * 5 = 1.75 area heights come off the negated,
  // scaled segment position.
  targetY = -(segment->AnchoredPosition().y * EndGameMapBoard::contentScale) - f * i * GameAreaSize(*transform()).y;
  isMove = true;
}

void MapPointFocusItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  isMove = false;
}

void MapPointFocusItem::DoPointerClick() {
  if (Engine::Transform* point = transform()->GetChild(0)) SendClick(point->gameObject());
}

void MapPointFocusItem::Update() {
  if (!isMove || !mapRect) return;
  const Engine::Vector2 at = mapRect->AnchoredPosition();
  mapRect->SetAnchoredPosition({at.x, Engine::Mathf::Lerp(at.y, targetY, 0.1f)});
}

void MapPointFocusItem::Register() {
  Engine::ComponentFactory::Register<MapPointFocusItem>("Match.MapPointFocusItem")
      .Inherit<OriPlugin::Focus::FocusItem>()
      .Setting("mapRect", &MapPointFocusItem::mapRect);
}

}  // namespace Match
