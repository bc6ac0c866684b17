/*
 * Scrolls content by changing its local position, with all measuring done in the viewport's frame.
 * Drag events move the content at once and add up the pointer's travel; StepInertia, run from
 * LateUpdate, turns that travel into a velocity and glides on with it after the drag. Both paths
 * go through MoveContent, which filters the axes, clamps the normalized position and raises
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
constexpr float kStopSpeed = 1;  // below this many units a second a glide ends

float AxisNormalized(float viewMin, float viewSize, float contentMin, float contentSize) {
  // A view 100 wide from -50 over content 300 wide from -150 hides 200 units and gives (-50 + 150)
  // / 200 = 0.5.
  const float hidden = contentSize - viewSize;
  // Nothing is hidden, so there is nothing to divide by; the answer is just one end or the other.
  if (hidden <= 0) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
  return (viewMin - contentMin) / hidden;
}
}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ContentInView() const {
  const RectTransform* view = View();
  const auto corners = content->GetWorldCorners();
  const Vector2 a(view->InverseTransformPoint(corners[0]));
  const Vector2 b(view->InverseTransformPoint(corners[2]));
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Vector2 ScrollRect::NormalizedPosition() const {
  if (!content || !View()) return Vector2::Zero();
  const Rect view = View()->rect();
  const Bounds c = ContentInView();
  return {AxisNormalized(view.x, view.width, c.min.x, c.max.x - c.min.x),
          AxisNormalized(view.y, view.height, c.min.y, c.max.y - c.min.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  if (!content || !View()) return;
  const Rect view = View()->rect();
  const Bounds c = ContentInView();
  const Vector2 size = c.max - c.min;
  // AxisNormalized solved for the content's lower edge: position 0.5 with the view at -50, 100
  // wide, and content 300 wide wants -50 - 100 = -150.
  const Vector2 wanted{view.x - position.x * (size.x - view.width),
                       view.y - position.y * (size.y - view.height)};
  const Vector2 shift = wanted - c.min;
  Translate({size.x > view.width ? shift.x : 0, size.y > view.height ? shift.y : 0});
  onValueChanged.Invoke(NormalizedPosition());
}

// Moves the content by a distance measured in the viewport's frame.
void ScrollRect::Translate(Vector2 viewDelta) {
  const RectTransform* view = View();
  Transform* parent = content->Parent();
  const Vector3 from = view->TransformPoint(Vector3::Zero());
  const Vector3 to = view->TransformPoint(Vector3(viewDelta));
  // Converting two points and subtracting cancels the parent's own position, leaving only its
  // rotation and scale to act on the distance.
  const Vector3 local = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
  content->SetLocalPosition(content->LocalPosition() + local);
}

void ScrollRect::MoveContent(Vector2 delta) {
  if (!content || !View()) return;
  const Vector2 before = NormalizedPosition();
  Translate({horizontal ? delta.x : 0, vertical ? delta.y : 0});
  const Vector2 now = NormalizedPosition();
  const Vector2 clamped{Mathf::Clamp01(now.x), Mathf::Clamp01(now.y)};
  if (!(clamped == now)) {
    // This raises onValueChanged itself, so returning here avoids a second event.
    SetNormalizedPosition(clamped);
    return;
  }
  if (!(now == before)) onValueChanged.Invoke(now);
}

void ScrollRect::StepInertia(float dt) {
  // The drag branch divides by dt.
  if (dt <= 0) return;
  if (dragging_) {
    // Blending smooths uneven pointer input. From rest, 10 units in 0.02 seconds is a speed of
    // 500, weighted 0.2, so the velocity becomes 100.
    velocity_ = Vector2::Lerp(velocity_, dragMoved_ / dt, dt * 10);
    dragMoved_ = Vector2::Zero();
    return;
  }
  if (!inertia) velocity_ = Vector2::Zero();
  if (velocity_ == Vector2::Zero()) return;
  MoveContent(velocity_ * dt);
  // The power makes the decay independent of frame rate: at 0.135, a speed of 100 is 13.5 after
  // one second however many steps it took.
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  if (velocity_.Magnitude() < kStopSpeed) velocity_ = Vector2::Zero();
}

// Scrolling follows the finger in real time, also while the game is paused.
void ScrollRect::LateUpdate() { StepInertia(Time::UnscaledDeltaTime()); }

Vector2 ScrollRect::LocalPointer(const PointerEventData& eventData) const {
  Vector2 local;
  View()->ScreenPointToLocalPointInRectangle(eventData.position, eventData.PressEventCamera(), local);
  return local;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !content || !View()) return;
  dragging_ = true;
  velocity_ = Vector2::Zero();
  dragMoved_ = Vector2::Zero();
  // The first OnDrag measures from here; without it the content would jump by the distance from
  // the previous drag's last point.
  lastPointer_ = LocalPointer(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_) return;
  const Vector2 now = LocalPointer(eventData);
  const Vector2 delta = now - lastPointer_;
  lastPointer_ = now;
  dragMoved_ += delta;
  MoveContent(delta);
}

// The velocity is left standing for the next StepInertia to glide with.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace Engine
