/*
 * Varies the steps that FocusItem leaves open: one kind guards a text field, two change which
 * items an arrow can reach, and one repeats clicks while OK is held. Overrides of Awake,
 * OnDestroy, OnFocused and OnLostFocuse also call the base, where the scene subscription and the
 * focus events live.
 */
#include "ui/focus/FocusItemKinds.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "engine/ui/InputField.h"
#include "ui/focus/FocusManager.h"

namespace OriPlugin::Focus {

// Returns a reference to one of the arguments, so they must outlive its use; the callers here pass
// members. A value outside the enum gets the static empty list.
const FocusItemRefs& ByDirection(FocusDirType dir, const FocusItemRefs& left, const FocusItemRefs& right,
                                 const FocusItemRefs& up, const FocusItemRefs& down) {
  static const FocusItemRefs none;
  switch (dir) {
    case FocusDirType::Left: return left;
    case FocusDirType::Right: return right;
    case FocusDirType::Up: return up;
    case FocusDirType::Down: return down;
  }
  return none;
}

void FocusInputItem::Awake() {
  FocusItem::Awake();
  if (!inputItem) inputItem = GetComponent<Engine::InputField>();
}

void FocusInputItem::OnFocused() {
  FocusItem::OnFocused();
  isFoucsed = true;
  strInput = inputItem ? inputItem->text() : std::string();
}

// While the field isn't being edited the copy wins, so text set from elsewhere during the focus is
// put back as well; while it is edited the field wins.
void FocusInputItem::Update() {
  if (!isFoucsed || !inputItem) return;
  if (!inputItem->IsFocused()) {
    if (inputItem->text() != strInput) inputItem->SetText(strInput);
  } else {
    strInput = inputItem->text();
  }
}

void FocusInputItem::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  isFoucsed = false;
  ForgetText();
}

void FocusInputItem::OnDestroy() {
  ForgetText();
  FocusItem::OnDestroy();
}

// The field may hold a password: overwrite the copy before letting it go.
void FocusInputItem::ForgetText() {
  std::fill(strInput.begin(), strInput.end(), '\0');
  strInput.clear();
}

FocusItem* FocusItemMulti::Listed(FocusDirType dir) {
  const FocusItemRefs& candidates = ByDirection(dir, Lefts, Rights, Ups, Downs);
  if (candidates.empty()) return nullptr;
  // Get returns a listed item without dropping the preference, so it is dropped here, even when no
  // candidate is active and the search takes over.
  ReleaseFirst();
  for (const auto& candidate : candidates)
    if (candidate && candidate->IsActive()) return candidate.Get();
  return nullptr;
}

// Filters the search only; an explicit active neighbour is still reached when it is in the except
// list.
FocusItemList FocusItemWithExcept::Reachable(FocusDirType dir, const FocusItemList& list) const {
  const FocusItemRefs& except = ByDirection(dir, LeftExcept, RightExcept, UpExcept, DownExcept);
  FocusItemList out;
  std::copy_if(list.begin(), list.end(), std::back_inserter(out), [&except](FocusItem* item) {
    return std::none_of(except.begin(), except.end(), [item](const auto& e) { return e.Get() == item; });
  });
  return out;
}

void FocusItemPress::OnPointerDown() {
  if (!IsShowEffect || !FocusManager::Ins()->ClickEnable()) return;
  isInvoking = false;
  isLoseFocus = false;
  // A second press without a release would otherwise leave the earlier repeat running with no
  // handle to stop it.
  repeat_.Cancel();
  // The press itself doesn't click. With 0.3 and 15 the first click comes after 0.3 s, then one
  // about every 1 / 15 = 0.067 s.
  repeat_ = Engine::Steps::InvokeRepeating(this, needWaitforSec, 1.0f / static_cast<float>(perSec), [this] { OnDown(); });
  isInvoking = true;
}

void FocusItemPress::OnDown() {
  if (isLoseFocus) return;
  isInvoking = true;
  SendClick(gameObject());
  isDown = true;
  FocusManager::Ins()->SetCanUpdate(true);
  HoldFirst();
}

void FocusItemPress::OnPointerUp() {
  if (!IsShowEffect || !FocusManager::Ins()->ClickEnable()) return;
  if (!isInvoking) {
    OnDown();
  } else {
    repeat_.Cancel();
    // A release after 0.1 s comes before the first repeat, so isDown is false and the one click is
    // sent here; after 0.5 s the repeats have set isDown and the release adds none.
    if (!isDown) OnDown();
  }
  isDown = false;
}

void FocusItemPress::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  if (!FocusManager::Ins()->ClickEnable()) return;
  repeat_.Cancel();
  isDown = false;
  isInvoking = false;
  // Stops a release that comes after the focus has left: isInvoking is false by then, so
  // OnPointerUp calls OnDown, which returns at once until a new press clears this flag.
  isLoseFocus = true;
}

}  // namespace OriPlugin::Focus

