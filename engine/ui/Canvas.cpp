/*
 * Finds what a canvas or widget takes from the objects above it by walking up the transform chain:
 * the root canvas, the sorting order, the event camera and the combined group settings. Nothing is
 * cached, so moving an object in the tree changes the next answer. The scaler writes instead of
 * reading: it stores a scale in the canvas on its own object and may also resize that canvas to
 * the screen.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
// The search starts one object up, so a canvas is never found as its own parent.
Canvas* ParentCanvas(const Canvas& canvas) {
  const Transform* parent = canvas.transform()->Parent();
  return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

// A group that ignores its parents is still visited itself; the walk ends right after it.
template <typename Visit>
void ForGroupsUp(const Transform& from, Visit visit) {
  for (const Transform* t = &from; t; t = t->Parent()) {
    for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      visit(*group);
      if (group->ignoreParentGroups) return;
    }
  }
}
}  // namespace

const std::vector<Canvas*>& Canvas::ActiveCanvases() { return EnabledList<Canvas>::All(); }
void Canvas::OnEnable() { EnabledList<Canvas>::Add(this); }
void Canvas::OnDisable() { EnabledList<Canvas>::Remove(this); }

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  while (Canvas* up = ParentCanvas(*root)) root = up;
  return root;
}

// The climb stops at the nearest overriding canvas, not always at the root: under a root of order
// 0 and a middle canvas overriding with 5, a plain inner canvas gets 5.
int Canvas::EffectiveSortingOrder() {
  Canvas* canvas = this;
  while (!canvas->overrideSorting && !canvas->IsRootCanvas()) canvas = ParentCanvas(*canvas);
  return canvas->sortingOrder;
}

Camera* Canvas::EventCamera() const {
  const Canvas* root = this;
  while (const Canvas* up = ParentCanvas(*root)) root = up;
  return root->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera;
}

float CanvasScaler::ScaleFactor() const {
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
  // Blending logarithms gives a geometric mean: 1600x600 against 800x600 has ratios 2 and 1, so a
  // match of 0.5 yields about 1.41, not 1.5.
  const float logW = std::log2(w / referenceResolution.x);
  const float logH = std::log2(h / referenceResolution.y);
  return std::exp2(Mathf::LerpUnclamped(logW, logH, matchWidthOrHeight));
}

void CanvasScaler::Apply() {
  auto* canvas = gameObject()->GetComponent<Canvas>();
  if (!canvas) return;
  const float scale = ScaleFactor();
  // Set before the checks below, so nested and world-space canvases get the factor too.
  canvas->scaleFactor = scale;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt || canvas->renderMode == RenderMode::WorldSpace || !canvas->IsRootCanvas()) return;
  const float w = static_cast<float>(Screen::Width());
  const float h = static_cast<float>(Screen::Height());
  rt->SetSizeDelta({w / scale, h / scale});
  rt->SetLocalScale({scale, scale, scale});
  rt->SetPosition({w / 2, h / 2, 0});
}

float CanvasGroup::GroupAlpha(const Transform& from) {
  float alpha = 1;
  ForGroupsUp(from, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform& from) {
  bool allowed = true;
  ForGroupsUp(from, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Transform& from) {
  bool allowed = true;
  ForGroupsUp(from, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

}  // namespace Engine
