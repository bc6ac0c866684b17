/*
 * Helpers with which screens wire their buttons and close themselves through ModMenu.
 */
#include "screens/shell/ScreenButtons.h"

#include "engine/ui/Selectable.h"
#include "screens/shell/ModMenu.h"

namespace Shell {

void OnClick(Engine::Button* button, std::function<void()> action) {
  if (!button) return;
  // Replaces earlier listeners, so binding again on a later show does not make one tap act twice.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(action));
}

void BindBack(Engine::Button* button) {
  OnClick(button, [] {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
  });
}

void CloseIfTop(const std::weak_ptr<OriUI::UIGroup>& group) {
  ModMenu* menu = ModMenu::Ins();
  const auto open = group.lock();
  // A group already gone, or covered by another, is left alone.
  if (menu && open && menu->TopGroup() == open) menu->Back(true);
}

}  // namespace Shell
