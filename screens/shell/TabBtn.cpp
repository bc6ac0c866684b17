/*
 * Keeps one tab of a row active: a toggle that turns on shows its own tab's state and then
 * switches off the tabs found on its sibling objects. The listener ignores a toggle turning off,
 * so a tab goes inactive through a sibling's turn.
 */
#include "screens/shell/TabBtn.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"

namespace Shell {

void TabBtn::Awake() {
  if (!toggle) toggle = gameObject()->GetComponent<Engine::Toggle>();
  if (toggle) toggle->onValueChanged.AddListener([self = Engine::Ref<TabBtn>(this)](bool isOn) {
      if (self) self->OnToggle(isOn);
    });
}

void TabBtn::SetActive(bool active) {
  if (active && toggle) toggle->SetIsOn(true);
}

void TabBtn::OnToggle(bool isOn) {
  // Stops a tab that is already active from raising onActiveChange a second time.
  if (!isOn || isActived) return;
  ShowState(true);
  Engine::Transform* parent = toggle->transform()->Parent();
  if (!parent) return;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Engine::GameObject* sibling = parent->GetChild(i)->gameObject();
    if (sibling == toggle->gameObject() || !sibling->ActiveSelf()) continue;
    if (TabBtn* other = sibling->GetComponent<TabBtn>(); other && other != this) other->ShowState(false);
  }
}

void TabBtn::ShowState(bool active) {
  isActived = active;
  if (activeNode) activeNode->SetActive(active);
  if (disactiveNode) disactiveNode->SetActive(!active);
  for (const auto& content : contents)
    if (content) content->SetActive(active);
  onActiveChange.Invoke(active, customArg);
}

}  // namespace Shell
