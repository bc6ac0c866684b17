#include "screens/shell/IntroDialog.h"

#include "screens/shell/ModMenu.h"

namespace Shell {

void IntroDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {});
}

void IntroDialog::OnUIShow(const OriUI::UIArgs&) { listeners_.Back(closeButton.Get()); }

}  // namespace Shell
