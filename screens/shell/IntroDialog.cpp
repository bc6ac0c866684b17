/*
 * Overlays the screens listed in UINames; without a ModMenu nothing happens.
 */
#include "screens/shell/IntroDialog.h"

#include "screens/shell/ModMenu.h"

namespace Shell {

void IntroDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {});
}

}  // namespace Shell
