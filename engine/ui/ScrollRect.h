#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// A scroll area: content moved inside a viewport, horizontally, vertically or
// both, by drags, with inertia after a drag until stopped.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own rectangle when not set
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second

  UIEvent<Vector2> onValueChanged;

  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2::Zero(); }

  // 0 shows the content's left or bottom edge, 1 its right or top edge.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }

  // Moves the content by a distance in the viewport's units on the allowed
  // axes, never past its edges.
  void MoveContent(Vector2 delta);
  // One frame over dt seconds: while dragged, measures the velocity; after a
  // drag, glides on with inertia.
  void StepInertia(float dt);
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;

 private:
  RectTransform* View() const;
  Vector2 LocalPointer(const PointerEventData& eventData) const;

  struct Bounds {
    Vector2 min, max;
  };
  Bounds ContentInView() const;
  void Translate(Vector2 viewDelta);

  Vector2 velocity_;
  Vector2 lastPointer_;
  Vector2 dragMoved_;
  bool dragging_ = false;
};

}  // namespace Engine
