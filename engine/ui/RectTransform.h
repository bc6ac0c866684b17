#pragma once
// A transform with a rectangle laid out in its parent's rectangle: anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own), the
// pivot's offset from the anchors' reference point and the size beyond the
// anchors' span. Changing a rectangle keeps every child's anchored position.
#include <array>

#include "engine/Transform.h"
#include "engine/Vector.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Camera;

class RectTransform : public Transform {
 public:
  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 AnchoredPosition() const;
  Vector3 AnchoredPosition3D() const;  // with z of the local position
  Vector2 OffsetMin() const;           // lower-left corner from the lower anchor
  Vector2 OffsetMax() const;           // upper-right corner from the upper anchor

  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetPivot(Vector2 value);  // keeps the anchored position
  void SetSizeDelta(Vector2 value);
  void SetAnchoredPosition(Vector2 value);
  void SetAnchoredPosition3D(Vector3 value);
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  void SetSizeWithCurrentAnchors(bool horizontal, float size);

  // Anchors (0, 0) to (1, 1), both offsets zero: exactly the parent's rectangle.
  void StretchOverParent();
  // This rectangle and every one below it keep their anchored positions.
  void SetParentKeepingLayout(Transform* parent) override;

  // Its own rectangle around the pivot, in local units.
  Rect rect() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  // The point of the rectangle's plane under a screen point, in local units;
  // none when the ray runs parallel to the plane. Without a camera the screen
  // point is taken as a world point (a canvas drawn over the screen).
  bool ScreenPointToLocalPointInRectangle(Vector2 screen, const Camera* camera, Vector2& local) const;
  bool RectangleContainsScreenPoint(Vector2 screen, const Camera* camera) const;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference() const;  // where the anchored position is counted from
  template <typename Change>
  void Relayout(Change change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace Engine
