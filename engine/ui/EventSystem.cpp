/*
 * Turns screen positions into hover, press, drag and click calls on objects. MoveTo hit-tests the
 * active graphics, stores the top hit in pointer_ and updates the hover; the press, move and
 * release steps then pick their targets from that record. The same record is handed to each
 * handler and lasts from press to release, so the order in which its fields are written decides
 * what handlers see.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
// Sibling indexes from the root down: later paths draw later.
std::vector<int> HierarchyPath(const Transform* t) {
  std::vector<int> path;
  // Collected from the object up to the root, hence the reversal: comparison has to start at the
  // root.
  for (; t; t = t->Parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

struct Hit {
  RaycastResult result;
  int sortingOrder;
  std::vector<int> path;
};

bool DrawnAbove(const Hit& a, const Hit& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Vectors compare element by element and a longer one beats its own prefix, so {0,2,1} lies
  // above its parent {0,2}, which lies above {0,1,5}.
  return a.path > b.path;
}
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
  std::vector<Hit> hits;
  for (Graphic* graphic : Graphic::ActiveGraphics()) {
    if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
    Canvas* canvas = graphic->canvas();
    if (!canvas) continue;
    Camera* camera = canvas->EventCamera();
    if (!graphic->Raycast(screen, camera)) continue;
    hits.push_back({RaycastResult{graphic->gameObject(), graphic, screen, camera}, canvas->EffectiveSortingOrder(),
                    HierarchyPath(graphic->transform())});
  }
  // Hits with equal order and path keep the order in which their graphics were enabled.
  std::stable_sort(hits.begin(), hits.end(), DrawnAbove);
  std::vector<RaycastResult> results;
  results.reserve(hits.size());
  for (Hit& hit : hits) results.push_back(std::move(hit.result));
  return results;
}

void EventSystem::OnDisable() {
  // If another system has become current since, it stays current.
  if (current_ == this) current_.Reset();
}

// A null on either side gives false, so when the pointer leaves everything UpdateHover climbs past
// the root and the whole old chain gets its exit.
bool EventSystem::IsAncestorOrSelf(GameObject* ancestor, GameObject* of) {
  return ancestor && of && of->transform()->IsChildOf(ancestor->transform());
}

void EventSystem::MoveTo(Vector2 screen) {
  // Must be computed before the stored position is overwritten.
  pointer_.delta = screen - pointer_.position;
  pointer_.position = screen;
  const std::vector<RaycastResult> hits = RaycastAll(screen);
  pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  UpdateHover(pointer_.pointerCurrentRaycast.gameObject.Get());
}

// Exit from the old object and its ancestors up to the first one that also
// holds the new object; enter into the new object's chain up to there.
void EventSystem::UpdateHover(GameObject* hit) {
  // Moving from A/B/C to A/D finds A as the common object: C and B get exits, D gets an enter, and
  // A hears nothing because the pointer never left it.
  GameObject* old = pointer_.pointerEnter.Get();
  if (old == hit) return;
  GameObject* common = old;
  while (common && !IsAncestorOrSelf(common, hit)) {
    Transform* up = common->transform()->Parent();
    common = up ? up->gameObject() : nullptr;
  }
  // SendExit walks up from pointerEnter, so it has to run before that field takes the new object.
  SendExit(common);
  pointer_.pointerEnter = hit;
  for (Transform* t = hit ? hit->transform() : nullptr; t && t->gameObject() != common; t = t->Parent())
    ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(),
                                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
}

void EventSystem::SendExit(GameObject* upTo) {
  GameObject* old = pointer_.pointerEnter.Get();
  for (Transform* t = old ? old->transform() : nullptr; t && t->gameObject() != upTo; t = t->Parent())
    ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(),
                                                [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
}

void EventSystem::PointerDown(Vector2 screen) {
  MoveTo(screen);
  down_ = true;
  // MoveTo left the jump from the last known position here; a press itself counts as no movement.
  pointer_.delta = Vector2::Zero();
  pointer_.pressPosition = screen;
  pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
  pointer_.eligibleForClick = true;
  pointer_.dragging = false;
  GameObject* hit = pointer_.pointerCurrentRaycast.gameObject.Get();
  pointer_.rawPointerPress = hit;
  // The drag target is fixed before any press handler runs.
  pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
  // With no press handler in the chain, the nearest click handler stands in, so an object that
  // only handles clicks can still match at release.
  pointer_.pointerPress = pressed ? pressed : ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
}

void EventSystem::PointerMove(Vector2 screen) {
  MoveTo(screen);
  if (!down_) return;
  BeginDragIfFar();
  if (pointer_.dragging)
    ExecuteEvents::Execute<IDragHandler>(pointer_.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

// A drag taken by another object than the press cancels the press and its click.
void EventSystem::BeginDragIfFar() {
  if (pointer_.dragging || !pointer_.pointerDrag) return;
  // Measured from the press point, not the last event, so slow movement adds up. With a threshold
  // of 10, an offset of (6, 8) is exactly 10 and starts the drag.
  const float moved = (pointer_.position - pointer_.pressPosition).Magnitude();
  if (moved < static_cast<float>(pixelDragThreshold)) return;
  pointer_.dragging = true;
  ExecuteEvents::Execute<IBeginDragHandler>(pointer_.pointerDrag.Get(),
                                            [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
  // When one object takes both press and drag, the press survives, and a release over it can still
  // click.
  if (pointer_.pointerPress != pointer_.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(pointer_.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.Reset();
    pointer_.rawPointerPress.Reset();
  }
}

// The release comes before the end of a drag.
void EventSystem::PointerUp(Vector2 screen) {
  // A release at the last position skips the move, so no extra drag call is sent and the last hit
  // is reused.
  if (!(screen == pointer_.position)) PointerMove(screen);
  GameObject* pressed = pointer_.pointerPress.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  GameObject* clickTarget =
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(pointer_.pointerCurrentRaycast.gameObject.Get());
  // The click needs the release to be over the pressed object or a descendant whose nearest click
  // handler is that object.
  if (pressed && pressed == clickTarget && pointer_.eligibleForClick) {
    ++pointer_.clickCount;
    ExecuteEvents::SendPointerClick(pressed, pointer_);
  }
  if (pointer_.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(pointer_.pointerDrag.Get(),
                                            [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  // Cleared only after the handlers have run, so that release, click and end-of-drag handlers can
  // still read the press and drag state.
  pointer_.pointerPress.Reset();
  pointer_.rawPointerPress.Reset();
  pointer_.pointerDrag.Reset();
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
  down_ = false;
}

void EventSystem::Tap(Vector2 screen) {
  PointerDown(screen);
  PointerUp(screen);
}

}  // namespace Engine
