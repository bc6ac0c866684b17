/*
 * Scrolls a plain scroll area so that the focused control's element is visible.
 * FocusScrollViewButton calls UpdatePos on its element when focused; this computes the content
 * position that brings the element's edges inside the view, and Update glides the content there.
 * Losing the focus stops the glide. The button also steers the search for the next item by giving
 * bonuses to neighbours that lie straight ahead.
 */
#include "ui/focus/FocusScrollView.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace OriPlugin::Focus {

namespace {

constexpr float kGlideRate = 8;             // fraction of the way per second of game time
constexpr float kButtonThreshold = 0.45f;   // buttons search a narrower cone than plain items
constexpr float kStraight = 0.99f;
constexpr float kSameListBonus = 1000;
constexpr float kSiblingBonus = 1500;

// The nearest T on an ancestor of the component's object.
template <class T>
T* Above(const Engine::Component& c) {
  // Starts at the parent, so a T on the component's own object is not taken.
  const Engine::Transform* parent = c.transform()->Parent();
  return parent ? parent->gameObject()->GetComponentInParent<T>(true) : nullptr;
}

}  // namespace

// With x 100, width 200 and pivot 0.5 the edges are 0 and 200. Y grows upwards, so TopY is the
// larger value. The rectangle's own scale and rotation are not counted.
RectEdges RectEdges::Of(const Engine::RectTransform& rect) {
  const Engine::Vector3 lp = rect.LocalPosition();
  const Engine::Vector2 size = RectSize(rect.rect());
  const Engine::Vector2 pivot = rect.Pivot();
  return {lp.x - size.x * pivot.x, lp.x + size.x * (1 - pivot.x), lp.y + size.y * (1 - pivot.y),
          lp.y - size.y * pivot.y};
}

void FocusScrollViewFix::Awake() {
  if (!mRect) mRect = dynamic_cast<Engine::RectTransform*>(transform());
}

RectEdges FocusScrollViewFix::Edges() const { return mRect ? RectEdges::Of(*mRect) : RectEdges{}; }

void FocusScrollViewItem::Awake() {
  if (!mRect) mRect = dynamic_cast<Engine::RectTransform*>(transform());
  isCanMove_ = false;
}

void FocusScrollViewItem::Start() {
  if (!mView) {
    mView = Above<Engine::ScrollRect>(*this);
    mViewRect = mView ? dynamic_cast<Engine::RectTransform*>(mView->transform()) : nullptr;
  }
  if (!mViewFix) mViewFix = Above<FocusScrollViewFix>(*this);
}

RectEdges FocusScrollViewItem::Edges() const {
  RectEdges e = mRect ? RectEdges::Of(*mRect) : RectEdges{};
  if (const FocusScrollViewFix* fix = mViewFix.Get()) {
    const RectEdges f = fix->Edges();
    e.LeftX += f.LeftX;
    // The right edge moves by the fix's left edge too, which keeps the width: 0 to 200 with a fix
    // at 50 becomes 50 to 250.
    e.RightX += f.LeftX;
    e.TopY += f.TopY;
    e.BottomY += f.TopY;
  }
  return e;
}

Engine::RectTransform* FocusScrollViewItem::Content() const { return mView ? mView->content.Get() : nullptr; }

// Moves the content by the smallest step that shows the element. With view width 400, content
// pivot 0 and content x 0, a right edge at 500 gives offsetX -100. If the element sticks out on
// both sides, the left or top edge wins. A missing reference leaves the earlier target untouched.
void FocusScrollViewItem::UpdatePos() {
  Engine::RectTransform* content = Content();
  if (!mView || !mRect || !content || !mViewRect) return;
  offsetX = offsetY = 0;
  const Engine::Vector3 c = content->LocalPosition();
  const Engine::Vector2 view = RectSize(mViewRect->rect());
  const Engine::Vector2 p = content->Pivot();
  const RectEdges e = Edges();
  if (mView->horizontal) {
    if (e.LeftX < -c.x - view.x * p.x) offsetX = -(e.LeftX + c.x + view.x * p.x);
    else if (e.RightX > view.x * (1 - p.x) - c.x) offsetX = -(e.RightX + c.x - view.x * (1 - p.x));
  }
  if (mView->vertical) {
    if (c.y - view.y * (1 - p.y) > -e.TopY) offsetY = -(e.TopY + c.y - view.y * (1 - p.y));
    else if (c.y + view.y * p.y < -e.BottomY) offsetY = -(e.BottomY + c.y + view.y * p.y);
  }
  targetPos = c + Engine::Vector3{offsetX, offsetY, 0};
  // Set even when both offsets are 0; Update then holds the content where it is.
  isCanMove_ = true;
}

void FocusScrollViewItem::Update() {
  Engine::RectTransform* content = Content();
  if (!isCanMove_ || !content) return;
  // Each frame covers a share of the distance left, so the glide slows near its end: 0.02 s gives
  // 0.16. The cap makes frames over 0.125 s land on the target instead of passing it.
  const float t = std::min(1.0f, kGlideRate * Engine::Time::DeltaTime());
  content->SetLocalPosition(Engine::Vector3::Lerp(content->LocalPosition(), targetPos, t));
}

void FocusScrollViewButton::Start() {
  if (mItem) return;
  mItem = GetComponent<FocusScrollViewItem>();
  if (!mItem) mItem = Above<FocusScrollViewItem>(*this);
}

void FocusScrollViewButton::OnFocused() {
  FocusItem::OnFocused();
  if (mItem) mItem->UpdatePos();
}

// FocusManager calls this before the next item's OnFocused, so the old element stops pulling the
// content before a new one aims it.
void FocusScrollViewButton::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  if (mItem) mItem->SetIsCanMove(false);
}

float FocusScrollViewButton::SearchThreshold() const { return kButtonThreshold; }

// Inside one scroll area the focus prefers the next element straight on.
float FocusScrollViewButton::StraightBonus(const FocusItem& candidate, float d, float) const {
  if (d <= kStraight) return 0;
  const auto* button = dynamic_cast<const FocusScrollViewButton*>(&candidate);
  // Plain items have no scroll element to compare, so they earn their bonus as a sibling or child.
  if (!button) return IsSiblingOrChild(candidate) ? kSiblingBonus : 0;
  if (!button->mItem) {
    Engine::Log::Error("FocusScrollViewButton : " + candidate.gameObject()->Name() + " ViewItem is NULL");
    return 0;
  }
  if (!mItem) return 0;
  // The scroll elements' parents are compared, not the buttons', since a button may sit deeper
  // inside its element.
  return button->mItem->transform()->Parent() == mItem->transform()->Parent() ? kSameListBonus : 0;
}

}  // namespace OriPlugin::Focus
