/*
 * Derives rectangles on demand from anchors, pivot and size, and stores only the pivot's local
 * position. The anchored position is that local position less a reference point computed from the
 * parent's rectangle, so it shifts as soon as the parent's size or pivot changes. Setters that
 * alter anchors, pivot, size or parent therefore go through Relayout, which notes anchored
 * positions first and rewrites local positions afterwards. The hit tests at the end work in the
 * same pivot-centred local units.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/ui/Camera.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

namespace {
// Every program with rectangles can read UI templates.
const bool registered = (RegisterUiComponents(), true);

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// Descends through plain transforms too, so rectangles below them are also recorded.
void CollectRects(Transform& from, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  if (auto* rt = dynamic_cast<RectTransform*>(&from)) out.emplace_back(rt, rt->AnchoredPosition());
  for (int i = 0; i < from.ChildCount(); ++i) CollectRects(*from.GetChild(i), out);
}
}  // namespace

// Looks at the direct parent only: a rectangle further up, beyond a plain transform, does not
// count.
Rect RectTransform::ParentRect() const {
  const auto* parentRect = dynamic_cast<const RectTransform*>(Parent());
  return parentRect ? parentRect->rect() : Rect();
}

// With a parent 200 by 100, pivot in its middle, and both anchors at (1, 1), the reference is
// (-100, -50) + (200, 100) = (100, 50).
Vector2 RectTransform::AnchorReference() const {
  const Rect p = ParentRect();
  return RectMin(p) + Vector2::Scale(RectSize(p), Lerp2(anchorMin_, anchorMax_, pivot_));
}

// The local origin is the pivot, hence the negative corner. A parent 200 wide, anchors 0.25 to
// 0.75 and a size delta of 20 give a width of 120, and pivot 0.5 puts x at -60.
Rect RectTransform::rect() const {
  const Vector2 size = Vector2::Scale(RectSize(ParentRect()), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Every rectangle at and below this one keeps its anchored position while
// the change moves anchors, pivots or sizes under it.
template <typename Change>
void RectTransform::Relayout(Change change) {
  std::vector<std::pair<RectTransform*, Vector2>> kept;
  // Must come before the change, while the old anchors and sizes still yield the old anchored
  // positions. The raw pointers require that the change destroys none of these rectangles.
  CollectRects(*this, kept);
  change();
  for (auto& [rt, anchored] : kept) {
    const Vector2 at = rt->AnchorReference() + anchored;
    const Vector3 local = rt->LocalPosition();
    rt->SetLocalPosition({at.x, at.y, local.z});
  }
}

void RectTransform::SetParentKeepingLayout(Transform* parent) {
  Relayout([&] { SetParent(parent, false); });
}

Vector2 RectTransform::AnchoredPosition() const { return Vector2(LocalPosition()) - AnchorReference(); }

Vector3 RectTransform::AnchoredPosition3D() const {
  const Vector2 a = AnchoredPosition();
  return {a.x, a.y, LocalPosition().z};
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetAnchorMin(Vector2 value) {
  Relayout([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
  Relayout([&] { anchorMax_ = value; });
}
void RectTransform::SetPivot(Vector2 value) {
  Relayout([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
  Relayout([&] { sizeDelta_ = value; });
}

void RectTransform::SetAnchoredPosition(Vector2 value) { SetAnchoredPosition3D({value.x, value.y, LocalPosition().z}); }

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  const Vector2 at = AnchorReference() + Vector2(value);
  SetLocalPosition({at.x, at.y, value.z});
}

// Moves the lower-left corner and leaves the upper-right one. With size delta 100, pivot 0.5 and
// anchored position 0, going from -50 to -30 shifts by 20: the size delta becomes 80, the anchored
// position 10, and OffsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 shift = value - OffsetMin();
  const Vector2 anchored = AnchoredPosition() + Vector2::Scale(shift, Vector2::One() - pivot_);
  SetSizeDelta(sizeDelta_ - shift);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 shift = value - OffsetMax();
  const Vector2 anchored = AnchoredPosition() + Vector2::Scale(shift, pivot_);
  SetSizeDelta(sizeDelta_ + shift);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  // The part of the size the anchors already supply; a span of 200 and a wanted size of 150 store
  // a delta of -50.
  const Vector2 span = Vector2::Scale(RectSize(ParentRect()), anchorMax_ - anchorMin_);
  Vector2 delta = sizeDelta_;
  (horizontal ? delta.x : delta.y) = size - (horizontal ? span.x : span.y);
  SetSizeDelta(delta);
}

void RectTransform::StretchOverParent() {
  Relayout([&] {
    anchorMin_ = Vector2::Zero();
    anchorMax_ = Vector2::One();
    sizeDelta_ = Vector2::Zero();
  });
  // Relayout has preserved the old anchored position, so it still has to be cleared.
  SetAnchoredPosition(Vector2::Zero());
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.x, r.y), Vector3(r.x, r.YMax()), Vector3(r.XMax(), r.YMax()),
          Vector3(r.XMax(), r.y)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& c : corners) c = TransformPoint(c);
  return corners;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(Vector2 screen, const Camera* camera, Vector2& local) const {
  const Ray ray = camera ? camera->ScreenPointToRay(screen) : Ray{Vector3(screen.x, screen.y, 0), Vector3::Forward()};
  const Vector3 normal = Rotation() * Vector3::Forward();
  const float along = Vector3::Dot(ray.direction, normal);
  if (std::fabs(along) < 1e-6f) return false;
  // The pivot lies on the plane, so it serves to measure the distance. A negative distance is
  // accepted, which lets a plane behind the ray's origin be hit.
  const float distance = Vector3::Dot(Position() - ray.origin, normal) / along;
  local = Vector2(InverseTransformPoint(ray.GetPoint(distance)));
  return true;
}

bool RectTransform::RectangleContainsScreenPoint(Vector2 screen, const Camera* camera) const {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(screen, camera, local) && RectContains(rect(), local);
}

}  // namespace Engine
