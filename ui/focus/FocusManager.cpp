/*
 * Groups focus items by root, picks which one holds the focus, and sends the remote's keys to it.
 * Register and UnRegister edit the containers and ask for a refresh one frame later; that raises
 * needUpdate, and LateUpdate then re-picks from the top container. Arrow keys skip this path and
 * move straight from the focused item to a neighbour. OK goes to the focused item, while Back,
 * Menu and Home go to the last entry of their own lists. Register and UnRegister do nothing until
 * SetEnable(true) has run.
 */
#include "ui/focus/FocusManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusMarkedItems.h"

namespace OriPlugin::Focus {

namespace {

// A container without a root counts as level 0, the same as a root left at its default.
int LevelOf(const FocusContainer& c) { return c.Root ? c.Root->PriorityLevel : 0; }
int LayerOf(const FocusRoot* root) { return root ? root->RootLayer : 0; }

// Empty references are skipped, so the result can be shorter than c.Items.
void Append(FocusItemList& out, const FocusContainer& c) {
  for (const auto& item : c.Items)
    if (item) out.push_back(item.Get());
}

}  // namespace

FocusManager* FocusManager::Ins() {
  if (FocusManager* manager = instance_.Get()) return manager;
  Engine::GameObject* object = Engine::GameObject::Create("FocusManager(AUTO)");
  object->SetPersistent(true);
  object->SetNeverSaved(true);
  auto* manager = object->AddComponent<FocusManager>();
  object->AddComponent<FocusInputListener>();
  instance_ = manager;
  return manager;
}

// Only the change from off to on runs SwitchOn. A repeated true does nothing, and false just
// clears the flag, leaving containers and key subscriptions in place.
void FocusManager::SetEnable(bool enable) {
  if (enable && !enable_) SwitchOn();
  enable_ = enable;
}

void FocusManager::SwitchOn() {
  OnLoseFocus();
  clickEnable_ = true;
  canUpdate = true;
  AttachKeys();
  // Assigned, not added: each switch-on replaces the handler set before. The finger is looked up
  // at every call, so the focus also works while there is none.
  OnGetFocus = [](FocusItem* item) {
    if (FocusFinger* finger = FocusFinger::Ins()) finger->SetData(item);
  };
}

// Once for the manager's life: a second switch-on must not make every key act twice.
void FocusManager::AttachKeys() {
  auto* keys = GetComponent<FocusInputListener>();
  // The flag is set only once a listener is found, so a switch-on without one leaves the next
  // switch-on free to try again.
  if (keysAttached_ || !keys) return;
  keysAttached_ = true;
  keys->OnPointerDown.Subscribe([this] { OnOkDown(); });
  keys->OnPointerUp.Subscribe([this] { OnOkUp(); });
  keys->OnBackDown.Subscribe([this] { OnBackDown(); });
  keys->OnBackUp.Subscribe([this] { OnBackUp(); });
  keys->OnMenu.Subscribe([this] { OnMenu(); });
  keys->OnHome.Subscribe([this] { OnHome(); });
  keys->OnLeft.Subscribe([this] { OnArrow(FocusDirType::Left); });
  keys->OnRight.Subscribe([this] { OnArrow(FocusDirType::Right); });
  keys->OnUp.Subscribe([this] { OnArrow(FocusDirType::Up); });
  keys->OnDown.Subscribe([this] { OnArrow(FocusDirType::Down); });
}

// A null item still creates the root's container, and an item already listed is not added twice.
// onDone runs at once, before the refresh, and is not called while the manager is off.
void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
  if (!enable_) return;
  auto found = std::find_if(Containers.begin(), Containers.end(), [root](const FocusContainer& c) { return c.Root == root; });
  // New containers go to the end because LastFocusContainer settles equal levels by position: the
  // root registered later wins.
  if (found == Containers.end()) found = Containers.insert(Containers.end(), FocusContainer{root, {}});
  if (item && std::find(found->Items.begin(), found->Items.end(), item) == found->Items.end())
    found->Items.emplace_back(item);
  if (onDone) onDone();
  StartListRefresh();
}

void FocusManager::UnRegister(FocusRoot* root, FocusItem* item) {
  if (!enable_) return;
  auto found = std::find_if(Containers.begin(), Containers.end(), [root](const FocusContainer& c) { return c.Root == root; });
  if (found != Containers.end()) {
    std::erase_if(found->Items, [item](const Engine::Ref<FocusItem>& i) { return i.Get() == item; });
    // Dropping the empty container also gives up its place: if the root registers again it goes to
    // the end and wins ties.
    if (found->Items.empty()) Containers.erase(found);
  }
  StartListRefresh();
}

void FocusManager::StartListRefresh() {
  // Each call starts its own wait, but all of them only set the same flag, so ten items registered
  // in one frame share a re-pick.
  Engine::Steps::WaitFrames(this, 1, [this] { OnUpdateList(); });
}

// The old item is told while it is still the current one, and the new item only after
// CurrentFocusItem points to it. Focusing the current item again sends no calls, so a re-pick that
// keeps the focus goes unnoticed.
void FocusManager::Focus(FocusItem* item) {
  if (CurrentFocusItem == item) return;
  if (FocusItem* old = CurrentFocusItem.Get()) old->OnLostFocuse();
  CurrentFocusItem = item;
  if (!item) {
    OnLoseFocus();
    return;
  }
  item->OnFocused();
  OnGetFocus(item);
}

void FocusManager::AddFirstFocus(const std::string& key) {
  if (!ContainsFirstFocus(key)) FirstFocusItems.push_back(key);
}

void FocusManager::RemoveFirstFocus(const std::string& key) { std::erase(FirstFocusItems, key); }

bool FocusManager::ContainsFirstFocus(const std::string& key) const {
  return std::find(FirstFocusItems.begin(), FirstFocusItems.end(), key) != FirstFocusItems.end();
}

// Removes dead items and then empty containers before choosing, so it changes Containers and must
// not be called while looping over them. The returned pointer holds only until Containers changes
// again.
FocusContainer* FocusManager::LastFocusContainer() {
  for (auto& c : Containers) std::erase_if(c.Items, [](const Engine::Ref<FocusItem>& i) { return !i; });
  std::erase_if(Containers, [](const FocusContainer& c) { return c.Items.empty(); });
  FocusContainer* last = nullptr;
  // With >= the later of equal levels wins: levels 0, 2, 2 give the third container.
  for (auto& c : Containers)
    if (!last || LevelOf(c) >= LevelOf(*last)) last = &c;
  return last;
}

FocusItemList FocusManager::ItemsOfLayer(int layer) const {
  FocusItemList out;
  for (const auto& c : Containers)
    if (c.Root && c.Root->RootLayer == layer) Append(out, c);
  return out;
}

// A null root matches the container of items registered without a root.
FocusItemList FocusManager::ItemsOfRoot(const FocusRoot* root) const {
  FocusItemList out;
  for (const auto& c : Containers)
    if (c.Root == root) Append(out, c);
  return out;
}

std::optional<FocusItemList> FocusManager::LastFocusItems() {
  const FocusContainer* last = LastFocusContainer();
  if (!last) return std::nullopt;
  const int layer = LayerOf(last->Root.Get());
  // A root on layer 3 with level 0 shares the items of all layer 3 roots; the same root with level
  // 1 keeps the focus among its own items.
  if (layer == 0 || LevelOf(*last) >= 1) return ItemsOfRoot(last->Root.Get());
  return ItemsOfLayer(layer);
}

// Unlike LastFocusItems, the level plays no part here, only the layer. No matching container gives
// nullopt, while a matching one without live items gives an empty list.
std::optional<FocusItemList> FocusManager::CurrentFocusItems() const {
  const FocusItem* current = CurrentFocusItem.Get();
  if (!current) return std::nullopt;
  const int layer = LayerOf(current->Root.Get());
  FocusItemList items = layer != 0 ? ItemsOfLayer(layer) : ItemsOfRoot(current->Root.Get());
  const bool matched = std::any_of(Containers.begin(), Containers.end(), [&](const FocusContainer& c) {
    return layer != 0 ? (c.Root && c.Root->RootLayer == layer) : c.Root == current->Root;
  });
  if (!matched) return std::nullopt;
  return items;
}

// The order is: an active item that forces the focus, then the current item if it is in the list,
// then an active first-focus item, then the front. The list must not be empty, which Repick
// checks.
FocusItem* FocusManager::Choose(const FocusItemList& list) const {
  for (FocusItem* item : list)
    if (item->IsActive() && item->ForceFirstFocus) return item;
  if (std::find(list.begin(), list.end(), CurrentFocusItem.Get()) != list.end()) return CurrentFocusItem.Get();
  for (FocusItem* item : list)
    if (item->IsActive() && (item->FirstFocus || ContainsFirstFocus(item->EncodeString()))) return item;
  return list.front();
}

void FocusManager::Repick() {
  // Cleared before Focus runs, so a refresh requested by a focus callback survives until the next
  // frame.
  needUpdate = false;
  const auto list = Containers.empty() ? std::nullopt : LastFocusItems();
  FocusItem* chosen = list && !list->empty() ? Choose(*list) : nullptr;
  // Set before Focus, so the item's OnFocused already sees it. Arrow moves leave the flag alone.
  if (chosen) chosen->UseLerpEffect = false;
  Focus(chosen);
}

// Once per frame, after every update.
void FocusManager::LateUpdate() {
  if (needUpdate) Repick();
}

// With nothing focused, an arrow asks for a re-pick instead of a move, provided CanUpdate allows
// it.
void FocusManager::OnArrow(FocusDirType dir) {
  if (FocusItem* current = CurrentFocusItem.Get()) Focus(current->Get(dir, CurrentFocusItems()));
  else needUpdate = CanUpdate();
}

void FocusManager::OnOkDown() {
  if (FocusItem* current = CurrentFocusItem.Get()) current->OnPointerDown();
}

void FocusManager::OnOkUp() {
  if (FocusItem* current = CurrentFocusItem.Get()) current->OnPointerUp();
}

// Considers only the cancel item enabled last and never falls back to an earlier one. With a
// shield enabled, its Root must be the top container's: top root A and a cancel item of root B
// give none.
FocusCancelItem* FocusManager::BackTarget() {
  if (CancelItems.empty()) return nullptr;
  FocusCancelItem* cancel = CancelItems.back().Get();
  if (!ShieldCancelItems.empty()) {
    const FocusContainer* last = LastFocusContainer();
    if (!last || !cancel || last->Root != cancel->Root) return nullptr;
  }
  return cancel;
}

void FocusManager::OnBackDown() {
  if (FocusCancelItem* cancel = BackTarget()) cancel->OnBackDown();
}

void FocusManager::OnBackUp() {
  if (FocusCancelItem* cancel = BackTarget()) cancel->OnBackUp();
}

// Shields hold back only the Back key; Menu and Home do not check them.
void FocusManager::OnMenu() {
  if (!MenuItems.empty() && MenuItems.back()) MenuItems.back()->OnMenu();
}

void FocusManager::OnHome() {
  if (!HomeItems.empty() && HomeItems.back()) HomeItems.back()->OnHome();
}

}  // namespace OriPlugin::Focus
