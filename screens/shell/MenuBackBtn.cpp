/*
 * Turns a click or a released back key into one Back call on the main stack. Update filters the
 * key by the button's own setting, the frame already answered and membership of the top group,
 * while a click skips all three.
 */
#include "screens/shell/MenuBackBtn.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "screens/shell/ModMenu.h"

namespace Shell {

void MenuBackBtn::OnPointerClick(Engine::PointerEventData&) { Back(); }

void MenuBackBtn::Update() {
  if (dontRespondToEscapeKey || !Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) return;
  if (answeredFrame_ == Engine::Time::FrameCount() || !InTopGroup()) return;
  // Stamped before Back, in a static shared by all buttons: closing the group can make the one
  // below the top while the same key release is still reported in this frame.
  answeredFrame_ = Engine::Time::FrameCount();
  Back();
}

bool MenuBackBtn::InTopGroup() const {
  ModMenu* menu = ModMenu::Ins();
  const OriUI::UIGroupPtr top = menu ? menu->TopGroup() : nullptr;
  if (!top) return false;
  for (const OriUI::UIItem& item : top->Items())
    if (Engine::GameObject* screen = item.Instance(); screen && transform()->IsChildOf(screen->transform())) return true;
  return false;
}

void MenuBackBtn::Back() const {
  if (ModMenu* menu = ModMenu::Ins()) menu->Back(destroy);
}

}  // namespace Shell
