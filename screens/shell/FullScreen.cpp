/*
 * Sizes and centres its rectangle over the safe area, stretched to the game area's edge on each
 * side whose ExtendTo flag is set. Update refits when the size differs from the one Fit last
 * stored; an early return in Fit stores nothing, so the next frame tries again.
 */
#include "screens/shell/FullScreen.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/shell/ScreenFit.h"

namespace Shell {

// Follows the size of its own rectangle (the parent's layout may change it).
void FullScreen::Update() {
  const auto* own = dynamic_cast<const Engine::RectTransform*>(transform());
  if (own && (own->rect().width != lastSize_.x || own->rect().height != lastSize_.y)) Fit();
}

void FullScreen::Fit() {
  ScreenFit* fit = ScreenFit::Ins();
  auto* own = dynamic_cast<Engine::RectTransform*>(transform());
  if (!fit || !fit->GameArea || !own || !own->Parent()) return;
  Engine::RectTransform* game = fit->GameArea.Get();
  Engine::Rect area = game->rect();
  if (Engine::RectTransform* safeArea = fit->SafeArea.Get()) {
    const Engine::Vector3 scale = safeArea->LocalScale();
    // Taking the anchored position as the centre assumes a safe area with centred anchors and
    // pivot, in the game area's coordinates.
    const Engine::Vector2 size{safeArea->SizeDelta().x * scale.x, safeArea->SizeDelta().y * scale.y};
    const Engine::Vector2 centre = safeArea->AnchoredPosition();
    const float left = centre.x - size.x / 2, right = centre.x + size.x / 2;
    const float bottom = centre.y - size.y / 2, top = centre.y + size.y / 2;
    // With a game area from -960 to 960 and a safe area from -880 to 920, ExtendToLeft alone gives
    // -960 to 920: width 1880, centre -20.
    const float xMin = ExtendToLeft ? area.x : left, xMax = ExtendToRight ? area.XMax() : right;
    const float yMin = ExtendToBottom ? area.y : bottom, yMax = ExtendToTop ? area.YMax() : top;
    area = {xMin, yMin, xMax - xMin, yMax - yMin};
  }
  const Engine::Vector3 worldCentre = game->TransformPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
  const Engine::Vector3 inParent = own->Parent()->InverseTransformPoint(worldCentre);
  // Centred anchors and pivot: the anchored position is then the centre.
  own->SetAnchorMin({0.5f, 0.5f});
  own->SetAnchorMax({0.5f, 0.5f});
  own->SetPivot({0.5f, 0.5f});
  const auto* parent = dynamic_cast<const Engine::RectTransform*>(own->Parent());
  const Engine::Rect parentRect = parent ? parent->rect() : Engine::Rect{};
  // inParent is measured from the parent's pivot, the anchored position from its rectangle's
  // centre. For a parent rectangle of 0 to 200, a point at 100 becomes 0.
  own->SetAnchoredPosition({inParent.x - (parentRect.x + parentRect.width / 2),
                            inParent.y - (parentRect.y + parentRect.height / 2)});
  // Sizes pass through world units, as the two rectangles may be scaled differently: a world width
  // of 18.8 at an own scale of 0.02 gives 940. The size delta is the full size only because the
  // anchors coincide.
  const Engine::Vector3 worldSize = game->TransformVector({area.width, area.height, 0});
  const Engine::Vector3 ownScale = own->LossyScale();
  own->SetSizeDelta({worldSize.x / ownScale.x, worldSize.y / ownScale.y});
  lastSize_ = {own->rect().width, own->rect().height};
}

}  // namespace Shell
