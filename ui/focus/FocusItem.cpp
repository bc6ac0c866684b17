/*
 * Ties an item to the focus manager while it is enabled, and works out where an arrow leads.
 * Enabling starts a wait during which re-picks are held back; the callback of Register or a cancel
 * lifts the hold. Get tries the explicit answers first and falls back on Search, which scores
 * candidates by distance and angle. A click marks the item as preferred through HoldFirst and an
 * arrow can take the mark off through ReleaseFirst, both also in the manager when TraceFirstFocus
 * is set.
 */
#include "ui/focus/FocusItem.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/focus/FocusManager.h"
#include "ui/util/UiGrey.h"

namespace OriPlugin::Focus {

namespace {
constexpr float kStraight = 0.99f;   // a candidate this much along the direction lies straight ahead
constexpr float kNear = 1.1f;        // and is near when 1 / distance x DisWeight is above this
constexpr float kStraightBonus = 1500;
}  // namespace

void FocusItem::Awake() {
  // The cast gives null for a plain transform; GetFocusPos then uses the transform's own position.
  if (!Target) Target = dynamic_cast<Engine::RectTransform*>(transform());
  // A scene load makes an active item register again. The handler holds this, so OnDestroy has to
  // unsubscribe it.
  sceneLoaded_ = Engine::SceneManager::SceneLoaded().Subscribe([this](const std::string&) {
    if (IsActive()) StartRegistration();
  });
}

void FocusItem::OnEnable() { StartRegistration(); }

void FocusItem::OnDisable() {
  // Cancelled first, so that a pending wait can't register the item after it has left. UnRegister
  // runs even when that wait never ended, and Root may then still be null.
  CancelRegistration();
  if (FocusManager* manager = FocusManager::Existing()) manager->UnRegister(Root.Get(), this);
}

void FocusItem::OnDestroy() { Engine::SceneManager::SceneLoaded().Unsubscribe(sceneLoaded_); }

// Re-picks wait while an item is about to join; the item joins two frames on.
void FocusItem::StartRegistration() {
  // Must come before the hold below: cancelling calls SetCanUpdate(true), which would lift the new
  // hold.
  CancelRegistration();
  FocusManager* manager = FocusManager::Ins();
  manager->SetCanUpdate(false);
  registration_ = Engine::Steps::WaitFrames(this, 1, [this] {
    registration_ = Engine::Steps::WaitFrames(this, 1, [this] {
      // The wait is over; with the handle cleared, a later CancelRegistration returns early and
      // doesn't lift a hold set by another item.
      registration_ = {};
      FindRoot();
      FocusManager* manager = FocusManager::Ins();
      manager->Register(Root.Get(), this, [manager] { manager->SetCanUpdate(true); });
    });
  });
}

// A registration given up before it ran must not hold re-picks back for good.
void FocusItem::CancelRegistration() {
  if (!registration_.IsRunning()) return;
  registration_.Cancel();
  registration_ = {};
  if (FocusManager* manager = FocusManager::Existing()) manager->SetCanUpdate(true);
}

// Looks only at the item's own Image and CanvasGroup, so a faded group on a parent doesn't count
// here. IgnoreAlpha skips both alpha tests but not raycastTarget or grey.
bool FocusItem::IsActive() const {
  if (const auto* image = GetComponent<Engine::Image>()) {
    if (!image->raycastTarget || OriUI::UiGrey::IsGrey(image)) return false;
    if (!IgnoreAlpha && image->color().a <= 0) return false;
  }
  if (!IgnoreAlpha)
    if (const auto* group = GetComponent<Engine::CanvasGroup>(); group && group->alpha <= 0) return false;
  return IsActiveAndEnabled() && isActive;
}

// An inactive ForceFocusPos falls back to Target. Corners 0 and 2 lie opposite each other, so the
// pivot plays no part: (100, 50) and (300, 150) with OffsetPos (0, 10) give (200, 110).
Engine::Vector3 FocusItem::GetFocusPos(bool ignorePos) const {
  const Engine::RectTransform* rect = Target.Get();
  if (!ignorePos && ForceFocusPos && ForceFocusPos->gameObject()->ActiveSelf()) rect = ForceFocusPos.Get();
  Engine::Vector3 centre = rect ? Engine::Vector3{} : transform()->Position();
  if (rect) {
    const auto corners = rect->GetWorldCorners();
    centre = (corners[0] + corners[2]) * 0.5f;
  }
  return {centre.x + OffsetPos.x, centre.y + OffsetPos.y, centre.z};
}

Engine::Vector3 FocusItem::DirVector(FocusDirType dir) {
  switch (dir) {
    case FocusDirType::Left: return {-1, 0, 0};
    case FocusDirType::Right: return {1, 0, 0};
    case FocusDirType::Up: return {0, 1, 0};
    case FocusDirType::Down: return {0, -1, 0};
  }
  return {};
}

bool FocusItem::Blocked(FocusDirType dir) const {
  switch (dir) {
    case FocusDirType::Left: return DisableLeft;
    case FocusDirType::Right: return DisableRight;
    case FocusDirType::Up: return DisableUp;
    case FocusDirType::Down: return DisableDown;
  }
  return false;
}

FocusItem* FocusItem::Neighbour(FocusDirType dir) const {
  switch (dir) {
    case FocusDirType::Left: return Left.Get();
    case FocusDirType::Right: return Right.Get();
    case FocusDirType::Up: return Up.Get();
    case FocusDirType::Down: return Down.Get();
  }
  return nullptr;
}

FocusItem* FocusItem::Get(FocusDirType dir, const std::optional<FocusItemList>& list) {
  // Without a list the focus stays and the preference is kept; an empty list still allows an
  // explicit neighbour.
  if (!list) return this;
  if (DirVector(dir) == Engine::Vector3{}) {
    ReleaseFirst();
    return this;
  }
  if (Blocked(dir)) return this;
  // An inactive neighbour doesn't end the move; the per-direction lists and the search get their
  // turn.
  if (FocusItem* neighbour = Neighbour(dir); neighbour && neighbour->IsActive()) {
    if (ReleasesOnNeighbour()) ReleaseFirst();
    return neighbour;
  }
  // No release here: an override of Listed that returns an item has to drop the preference itself,
  // as FocusItemMulti does.
  if (FocusItem* listed = Listed(dir)) return listed;
  FocusItem* found = Search(DirVector(dir), Reachable(dir, *list));
  ReleaseFirst();
  return found ? found : this;
}

bool FocusItem::IsSiblingOrChild(const FocusItem& candidate) const {
  const Engine::Transform* parent = candidate.transform()->Parent();
  return parent == transform()->Parent() || parent == transform();
}

// Lifts a close sibling or child straight ahead far above ordinary scores. With DisWeight 1, kNear
// means a distance below 1 / 1.1, about 0.91 units, and kStraight an angle within about 8 degrees.
float FocusItem::StraightBonus(const FocusItem& candidate, float d, float inv) const {
  return d > kStraight && inv > kNear && IsSiblingOrChild(candidate) ? kStraightBonus : 0;
}

// Adds DisWeight / distance to AngleWeight x cosine. With both weights 1, a candidate 2 units
// straight ahead scores 0.5 + 1 = 1.5 and loses to one 1 unit away at 45 degrees with 1 + 0.71 =
// 1.71.
FocusItem* FocusItem::Search(Engine::Vector3 dir, const FocusItemList& list) {
  // ForceFocusPos is ignored at both ends: it shifts the highlight, not the paths between items.
  const Engine::Vector3 from = GetFocusPos(true);
  FocusItem* best = nullptr;
  float bestScore = 0;
  for (FocusItem* candidate : list) {
    if (!candidate || candidate == this || !candidate->IsActive()) continue;
    const Engine::Vector3 v = candidate->GetFocusPos(true) - from;
    const float d = Engine::Vector3::Dot(dir, v.Normalized());
    // With the default Dot of 0.2 this drops whatever lies behind, beside or more than about 78
    // degrees off the direction.
    if (d <= SearchThreshold()) continue;
    const float m = v.Magnitude();
    if (m == 0) {
      Engine::Log::Error("找到完全重合的点，跳过" + candidate->gameObject()->Name());
      continue;
    }
    const float inv = 1 / m * DisWeight;
    float score = inv + d * AngleWeight + StraightBonus(*candidate, d, inv);
    if (candidate->Root == Root) score += RootWeight;
    // The best score starts at 0 and must be beaten: a tie keeps the earlier candidate in the
    // list, and a score of 0 or less is never chosen.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

void FocusItem::OnFocused() {
  if (FocusManager::Ins()->ClickEnable()) OnGetFocus.Raise();
  if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
}

void FocusItem::OnLostFocuse() {
  if (FocusManager::Ins()->ClickEnable()) OnLoseFocus.Raise();
}

void FocusItem::SendClick(Engine::GameObject* target) {
  Engine::PointerEventData eventData;
  Engine::ExecuteEvents::SendPointerClick(target, eventData);
}

void FocusItem::DoPointerClick() {
  FocusManager* manager = FocusManager::Ins();
  if (IsShowEffect && manager->ClickEnable()) SendClick(gameObject());
  // Done whether or not a click went out, so an item with IsShowEffect off still becomes the
  // preferred one.
  manager->SetCanUpdate(true);
  HoldFirst();
}

void FocusItem::FindRoot() {
  if (!Root) Root = gameObject()->GetComponentInParent<FocusRoot>(true);
}

// Names are joined without a separator, and a parent that is also the root counts twice: "Ok"
// right under "Canvas" gives "CanvasCanvasOk". A rename or move between HoldFirst and ReleaseFirst
// changes the key, so the two calls would no longer match.
std::string FocusItem::EncodeString() const {
  const Engine::Transform* parent = transform()->Parent();
  const Engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
  std::string key = transform()->Root()->gameObject()->Name();
  if (grandparent) key += grandparent->gameObject()->Name();
  if (parent) key += parent->gameObject()->Name();
  return key + gameObject()->Name();
}

void FocusItem::HoldFirst() {
  FirstFocus = true;
  if (TraceFirstFocus) FocusManager::Ins()->AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
  FirstFocus = false;
  if (TraceFirstFocus) FocusManager::Ins()->RemoveFirstFocus(EncodeString());
}

}  // namespace OriPlugin::Focus
