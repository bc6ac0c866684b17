/*
 * Rotates a strip of pictures on a repeating timer. SetData, a release and the end of a hold all
 * go through StartRotation, which turns at once and restarts the timer. ShowNext only picks the
 * picture and the ends of the move; Update then scrolls there over kScroll seconds.
 */
#include "screens/shell/SmallNotice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/shell/SmallNoticeItem.h"

namespace Shell {

void SmallNotice::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void SmallNotice::SetData(std::vector<std::shared_ptr<Engine::Sprite>> pictures) {
  notices = std::move(pictures);
  length = static_cast<int>(notices.size());
  if (Content && Content->content) {
    Engine::Transform* list = Content->content.Get();
    // Counts down so that the indices still to visit stay valid even if a child leaves the list at
    // once.
    for (int i = list->ChildCount() - 1; i >= 0; --i) Engine::Object::Destroy(list->GetChild(i)->gameObject());
    for (const auto& picture : notices) {
      Engine::GameObject* cell = Engine::GameObject::Create<Engine::RectTransform>("Notice");
      cell->transform()->SetParent(list, false);
      cell->AddComponent<Engine::Image>()->SetSprite(picture);
      cell->AddComponent<SmallNoticeItem>();
    }
  }
  StartRotation();
}

void SmallNotice::Hold() {
  rotation_.Cancel();
  resume_.Cancel();
  resume_ = Engine::Steps::WaitSeconds(this, kHold, [this] { StartRotation(); });
}

void SmallNotice::Release(float dx) {
  // Sets the index for the ShowNext that StartRotation calls; a move of 30 pixels or less picks
  // the same picture again, which scrolls it back into place.
  if (dx < -kSwipe) ShowIndex = shown_ + 1;
  else if (dx > kSwipe) ShowIndex = shown_ - 1;
  else ShowIndex = shown_;
  StartRotation();
}

void SmallNotice::StartRotation() {
  rotation_.Cancel();
  resume_.Cancel();
  if (length == 0) return;
  ShowNext();
  rotation_ = Engine::Steps::InvokeRepeating(this, kPeriod, kPeriod, [this] { ShowNext(); });
}

void SmallNotice::ShowNext() {
  // Wraps here, since ShowIndex may be one past either end: with 3 pictures, 3 becomes 0 and -1
  // becomes 2.
  if (ShowIndex >= length) ShowIndex = 0;
  if (ShowIndex < 0) ShowIndex = length - 1;
  shown_ = ShowIndex++;
  // Starting from the current position keeps an interrupted move from jumping.
  from_ = Content ? Content->HorizontalNormalizedPosition() : 0;
  to_ = PositionOf(shown_);
  scrolled_ = 0;
}

// Spreads the pictures over 0 to 1: three sit at 0, 0.5 and 1. A single picture stays at 0,
// avoiding a division by zero.
float SmallNotice::PositionOf(int index) const { return length > 1 ? float(index) / float(length - 1) : 0; }

// The smooth move to the picture just chosen.
void SmallNotice::Update() {
  if (scrolled_ >= kScroll || !Content) return;
  scrolled_ = std::min(kScroll, scrolled_ + Engine::Time::DeltaTime());
  const float x = from_ + (to_ - from_) * (scrolled_ / kScroll);
  Content->SetNormalizedPosition({x, Content->VerticalNormalizedPosition()});
}

}  // namespace Shell
