/*
 * Keeps the manager's Back, Shield, Menu and Home lists in order of enabling. Each component
 * appends itself in OnEnable and removes itself in OnDisable, so the back of a list is the one
 * enabled last, and its key ends in a click on its object.
 */
#include "ui/focus/FocusMarkedItems.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace OriPlugin::Focus {

namespace {

template <class T>
void Mark(std::vector<Engine::Ref<T>> FocusManager::*list, T* item) {
  (FocusManager::Ins()->*list).emplace_back(item);
}

// Uses Existing, not Ins, so that disabling a component during teardown does not create a new
// manager. Dead references are swept out on the way.
template <class T>
void Unmark(std::vector<Engine::Ref<T>> FocusManager::*list, T* item) {
  if (FocusManager* manager = FocusManager::Existing())
    std::erase_if(manager->*list, [item](const Engine::Ref<T>& marked) { return marked.Get() == item || !marked; });
}

}  // namespace

void FocusCancelItem::OnEnable() {
  Mark(&FocusManager::CancelItems, this);
  // Root stays unset for these two frames unless it was assigned beforehand; disabling cancels the
  // search.
  findRoot_ = Engine::Steps::WaitFrames(this, 2, [this] { FindRoot(); });
}

void FocusCancelItem::OnDisable() {
  findRoot_.Cancel();
  Unmark(&FocusManager::CancelItems, this);
}

void FocusCancelItem::FindRoot() {
  if (!Root) Root = gameObject()->GetComponentInParent<FocusRoot>(true);
}

void FocusCancelItem::OnBackUp() {
  // Only Back waits for ClickEnable, which is false until the manager is first switched on.
  if (FocusManager::Ins()->ClickEnable()) FocusItem::SendClick(gameObject());
}

void FocusShieldCancelItem::OnEnable() { Mark(&FocusManager::ShieldCancelItems, this); }
void FocusShieldCancelItem::OnDisable() { Unmark(&FocusManager::ShieldCancelItems, this); }

void FocusMenuItem::OnEnable() { Mark(&FocusManager::MenuItems, this); }
void FocusMenuItem::OnDisable() { Unmark(&FocusManager::MenuItems, this); }
void FocusMenuItem::OnMenu() { FocusItem::SendClick(gameObject()); }

void FocusHomeItem::OnEnable() { Mark(&FocusManager::HomeItems, this); }
void FocusHomeItem::OnDisable() { Unmark(&FocusManager::HomeItems, this); }
void FocusHomeItem::OnHome() { FocusItem::SendClick(gameObject()); }

// The state is read only here, so a later switch of the layer shows when the object is next
// activated.
void DisableOnFocusable::OnEnable() { gameObject()->SetActive(!FocusManager::Ins()->Enable()); }
void EnableOnFocusable::OnEnable() { gameObject()->SetActive(FocusManager::Ins()->Enable()); }

}  // namespace OriPlugin::Focus
