/*
 * Keeps a pool of cell holders in step with the scroll position of the content. ResetItems sets
 * the item count, sizes the content and hands the shown cells back to the pool; Refresh turns the
 * scrolled distance into a range of item indices, recycles the holders outside it and fills the
 * gaps through Take, Place and the update hook. Update advances a running glide and LateUpdate
 * follows the base class, and both end in Refresh. Init has to succeed first, since ResetItems,
 * Refresh and SmoothScrollTo do nothing before it.
 */
#include "engine/ui/GridAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// An empty root or a missing child clears both references. Take runs this once per new cell, after
// root is set; a reused holder keeps what was found then.
void CellViewsHolder::CollectViews() {
  Transform* found = root ? root->Find("Views") : nullptr;
  views = found ? found->gameObject() : nullptr;
  cellLayoutElement = found ? found->gameObject()->GetComponent<LayoutElement>() : nullptr;
}

void GridAdapter::Init() {
  if (!Parameters.cellTemplate || !content) return;
  GameObject* prototype = Parameters.cellTemplate->Instantiate(transform());
  prototype->SetActive(false);
  prototype_ = prototype;
  cellSize_ = Parameters.cellSize;
  if (cellSize_ == Vector2::Zero()) cellSize_ = PrototypeCellSize(*prototype);
  // The content spans the view across and grows from its top or left edge.
  content->SetAnchorMin(vertical ? Vector2(0, 1) : Vector2(0, 0));
  content->SetAnchorMax(vertical ? Vector2(1, 1) : Vector2(0, 1));
  content->SetPivot({0, 1});
  // Must precede ResetItems, which returns early while this is false.
  initialized_ = true;
  ResetItems(0);
}

float GridAdapter::Stride() const {
  return vertical ? cellSize_.y + Parameters.spacing.y : cellSize_.x + Parameters.spacing.x;
}

float GridAdapter::ViewLength() const {
  const RectTransform* view = viewport ? viewport.Get() : dynamic_cast<RectTransform*>(transform());
  return view ? (vertical ? view->rect().height : view->rect().width) : 0;
}

// Rounds the items up to whole groups and drops the spacing after the last one. With 10 items, 3
// per group, cells of 100, spacing 10 and padding 5 there are 4 groups: 10 + 440 - 10 = 440.
float GridAdapter::ContentLength() const {
  const int per = std::max(1, Parameters.cellsPerGroup);
  const int groups = (count_ + per - 1) / per;
  const float padding = vertical ? Parameters.padding.y : Parameters.padding.x;
  return groups == 0 ? 0 : 2 * padding + groups * Stride() - (Stride() - (vertical ? cellSize_.y : cellSize_.x));
}

// Scrolling forward moves the content up (y grows) or left (x falls), so x is negated to give a
// distance that grows either way.
float GridAdapter::ScrolledBy() const {
  const Vector2 at = content->AnchoredPosition();
  return vertical ? at.y : -at.x;
}

void GridAdapter::SetScrolled(float distance) {
  // Content shorter than the view gives 0 here, which pins it to its start.
  const float most = std::max(0.0f, ContentLength() - ViewLength());
  const float d = Mathf::Clamp(distance, 0.0f, most);
  content->SetAnchoredPosition(vertical ? Vector2(content->AnchoredPosition().x, d) : Vector2(-d, content->AnchoredPosition().y));
}

void GridAdapter::ResetItems(int count, bool contentPanEndEdgeStationary, bool keepVelocity) {
  if (!initialized_) return;
  // Read before count_ changes, as it needs the old length. At length 1000 scrolled by 300 it is
  // 700; if the new length is 1200, the view moves to 500 and the same end items stay in place.
  const float fromEnd = ContentLength() - ScrolledBy();
  count_ = std::max(0, count);
  for (auto& holder : visible_) {
    holder->ItemIndex = -1;
    if (holder->root) holder->root->gameObject()->SetActive(false);
    recycled_.push_back(std::move(holder));
  }
  visible_.clear();
  const float length = ContentLength();
  if (vertical) content->SetSizeDelta({content->SizeDelta().x, length});
  else content->SetSizeDelta({length, content->SizeDelta().y});
  // Even when the distance is kept it goes through SetScrolled again, so a shorter list pulls the
  // view back to its new end.
  SetScrolled(contentPanEndEdgeStationary ? length - fromEnd : ScrolledBy());
  if (!keepVelocity) StopMovement();
  Refresh();
}

// Index 7 with 3 cells per group is group 2, place 1 across. In a vertical list it lies two
// strides down and one cell plus spacing to the right, after the padding; y is negated because it
// grows upwards from the top-left anchor.
void GridAdapter::Place(CellViewsHolder& holder) const {
  const int per = std::max(1, Parameters.cellsPerGroup);
  const int group = holder.ItemIndex / per;
  const int across = holder.ItemIndex % per;
  const Vector2 cross{cellSize_.x + Parameters.spacing.x, cellSize_.y + Parameters.spacing.y};
  RectTransform* rt = holder.root.Get();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta(cellSize_);
  const float along = (vertical ? Parameters.padding.y : Parameters.padding.x) + group * Stride();
  const float side = (vertical ? Parameters.padding.x : Parameters.padding.y) + across * (vertical ? cross.x : cross.y);
  rt->SetAnchoredPosition(vertical ? Vector2(side, -along) : Vector2(along, -side));
}

// Prefers a pooled holder and instantiates the template only when none is usable. The returned
// reference is to the heap object, so it stays valid when visible_ grows or is sorted.
CellViewsHolder& GridAdapter::Take() {
  std::unique_ptr<CellViewsHolder> holder;
  while (!recycled_.empty() && !holder) {
    holder = std::move(recycled_.back());
    recycled_.pop_back();
    if (!holder->root) holder.reset();  // its cell was destroyed meanwhile
  }
  if (!holder) {
    holder = CreateViewsHolder();
    GameObject* cell = Parameters.cellTemplate->Instantiate(content.Get());
    holder->root = dynamic_cast<RectTransform*>(cell->transform());
    holder->CollectViews();
  }
  visible_.push_back(std::move(holder));
  return *visible_.back();
}

// Recycles the cells outside the view, then makes or reuses one for every
// item inside it, each filled by the update hook.
void GridAdapter::Refresh() {
  if (!initialized_ || !content) return;
  const int per = std::max(1, Parameters.cellsPerGroup);
  const float padding = vertical ? Parameters.padding.y : Parameters.padding.x;
  const float start = ScrolledBy() - padding;
  // With stride 110, no padding, a view of 290 and a scroll of 250, the groups are 2 to 4, which
  // at 3 per group means items 6 to 14. Inside the leading padding start is negative, hence the
  // lower bound of 0.
  const int firstGroup = std::max(0, static_cast<int>(std::floor(start / Stride())));
  const int lastGroup = static_cast<int>(std::floor((start + ViewLength()) / Stride()));
  const int first = firstGroup * per;
  const int last = std::min(count_ - 1, lastGroup * per + per - 1);
  // Recycling comes before filling so that Take can reuse these cells at once. Cells still in
  // range are neither moved nor refilled; ResetItems is what forces that. With no items last is
  // -1, so every holder goes back.
  for (auto it = visible_.begin(); it != visible_.end();) {
    if ((*it)->ItemIndex >= first && (*it)->ItemIndex <= last && (*it)->root) {
      ++it;
      continue;
    }
    if ((*it)->root) (*it)->root->gameObject()->SetActive(false);
    (*it)->ItemIndex = -1;
    recycled_.push_back(std::move(*it));
    it = visible_.erase(it);
  }
  for (int index = first; index <= last; ++index) {
    const bool shown = std::any_of(visible_.begin(), visible_.end(), [&](const auto& h) { return h->ItemIndex == index; });
    if (shown) continue;
    CellViewsHolder& holder = Take();
    holder.ItemIndex = index;
    Place(holder);
    holder.root->gameObject()->SetActive(true);
    UpdateCellViewsHolder(holder);
  }
  // Take appends, so scrolling backwards would otherwise leave the new cells after the old ones.
  std::sort(visible_.begin(), visible_.end(), [](const auto& a, const auto& b) { return a->ItemIndex < b->ItemIndex; });
}

Vector2 GridAdapter::PrototypeCellSize(GameObject& prototype) {
  auto* rt = dynamic_cast<RectTransform*>(prototype.transform());
  return rt ? RectSize(rt->rect()) : Vector2::Zero();
}

std::unique_ptr<CellViewsHolder> GridAdapter::CreateViewsHolder() { return std::make_unique<CellViewsHolder>(); }

bool GridAdapter::SmoothScrollTo(int itemIndex, float duration, float normalizedOffsetFromViewportStart,
                                 bool overrideCurrentScrollingAnimation) {
  if (!initialized_ || (animating_ && !overrideCurrentScrollingAnimation)) return false;
  const int per = std::max(1, Parameters.cellsPerGroup);
  const float padding = vertical ? Parameters.padding.y : Parameters.padding.x;
  const float itemStart = padding + (Mathf::Clamp(itemIndex, 0, std::max(0, count_ - 1)) / per) * Stride();
  StopMovement();
  animFrom_ = ScrolledBy();
  // For an item starting at 220, an offset of 0.5 in a view of 300 aims at 70. The target may lie
  // outside the scroll range; SetScrolled clamps the position on each step.
  animTo_ = itemStart - normalizedOffsetFromViewportStart * ViewLength();
  animTime_ = 0;
  animDuration_ = duration;
  animating_ = true;
  // Without a duration Update takes t as 1, so the jump finishes and the cells are refreshed
  // before this returns.
  if (duration <= 0) Update();
  return true;
}

void GridAdapter::CancelAnimations() {
  animating_ = false;
  StopMovement();
}

// Glides on real time; the cells follow the content every frame.
void GridAdapter::Update() {
  if (animating_) {
    animTime_ += Time::UnscaledDeltaTime();
    const float t = animDuration_ > 0 ? Mathf::Clamp01(animTime_ / animDuration_) : 1;
    // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time covers
    // half.
    SetScrolled(Mathf::Lerp(animFrom_, animTo_, t * t * (3 - 2 * t)));
    if (t >= 1) animating_ = false;
  }
  Refresh();
}

// After the scroll area's own glide, so cells never lag behind the content.
void GridAdapter::LateUpdate() {
  ScrollRect::LateUpdate();
  Refresh();
}

}  // namespace Engine
