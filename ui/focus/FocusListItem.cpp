#include "ui/focus/FocusListItem.h"

#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "ui/lists/SimpleScroller.h"

namespace {
constexpr float kScrollSeconds = 0.15f;
constexpr float kViewMiddle = 0.5f;
}  // namespace

void FocusListItem::Start() { scroller = gameObject()->GetComponentInParent<SimpleScroller>(true); }

void FocusListItem::UpdateCell(Engine::CellViewsHolder& holder, const std::any&) { index = holder.ItemIndex; }

void FocusListItem::ScrollToIndex() {
  if (scroller) scroller->SmoothScrollTo(index, kScrollSeconds, kViewMiddle, false);
}

// Asked again a frame later, once a glide that was running has ended.
void FocusListItem::OnFocused() {
  ScrollToIndex();
  Engine::Steps::WaitFrames(this, 1, [this] { ScrollToIndex(); });
}
