/*
 * Makes the close button go back when the dialog is shown.
 */
#include "screens/shell/PostDialog.h"

#include "screens/shell/ScreenButtons.h"

namespace Shell {

void PostDialog::OnUIShow(const OriUI::UIArgs&) { BindBack(BtnClose.Get()); }

}  // namespace Shell
