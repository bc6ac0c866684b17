/*
 * Overlays the dialog on the menu, if one exists, and hooks up the close button on each showing.
 */
#include "screens/shell/ADDialog.h"

#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"
#include "screens/shell/SmallNotice.h"

namespace Shell {

void ADDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBG", "UI/ADDialog"}, {});
}

void ADDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  BindBack(BtnClose.Get());
}

}  // namespace Shell
