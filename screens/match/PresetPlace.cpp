#include "screens/match/PresetPlace.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Match {

namespace {
Engine::RectTransform* RectOf(Engine::Transform* t) { return dynamic_cast<Engine::RectTransform*>(t); }
}  // namespace

bool PresetPlace::Landscape(const Engine::Transform* from) {
  const Engine::RectTransform* outer = nullptr;
  for (const Engine::Transform* t = from; t; t = t->Parent())
    if (auto* rect = dynamic_cast<const Engine::RectTransform*>(t)) outer = rect;
  if (!outer) return false;
  const Engine::Rect r = outer->rect();
  return r.width > r.height;
}

void PresetPlace::ApplyAll(Engine::GameObject* root) {
  for (PresetPlace* place : root->GetComponentsInChildren<PresetPlace>(true)) place->Apply();
}

void PresetPlace::Awake() { Apply(); }

// Re-judged every frame, placed when the orientation changes: a window may
// turn between the two. The template's own placement is the portrait one,
// kept before the first change.
void PresetPlace::Apply() {
  Engine::RectTransform* rect = RectOf(transform());
  if (!rect) return;
  if (!recorded_) {
    portrait_ = {rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->SizeDelta(), rect->AnchoredPosition()};
    recorded_ = true;
  }
  const bool landscape = Landscape(transform());
  if (applied_ == static_cast<int>(landscape)) return;
  applied_ = static_cast<int>(landscape);
  const Place p = landscape ? Place{anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition} : portrait_;
  rect->SetAnchorMin(p.anchorMin);
  rect->SetAnchorMax(p.anchorMax);
  rect->SetPivot(p.pivot);
  rect->SetSizeDelta(p.sizeDelta);
  rect->SetAnchoredPosition(p.anchoredPosition);
}

}  // namespace Match
