/*
 * Opens the two forbidden-move pages as overlays through the shared screen menu and closes them by
 * going one step back. The first page also ties its toggle to the shared ForbiddenTip flag.
 */
#include "screens/match/ForbiddenDialog.h"

#include "client/Defines.h"
#include "engine/Reflection.h"
#include "engine/ui/Selectable.h"
#include "screens/shell/ModMenu.h"

namespace Match {

namespace {
void Overlay(const std::vector<std::string>& names) {
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Overlay(names, {});
}
void Close() {
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
}
}  // namespace

void ForbiddenDialog::Show() { Overlay(UINames); }

void ForbiddenDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  Engine::Toggle* toggle = ToggleTip.Get();
  if (!toggle) return;
  // The toggle means "stop showing", the inverse of the flag. It is set without notice so that
  // filling it in doesn't count as a player's change.
  toggle->SetIsOnWithoutNotify(!Defines::ForbiddenTip);
  // Showing the page again would otherwise add a second listener to the same toggle.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->onValueChanged.AddListener([](bool isOn) { Defines::ForbiddenTip = !isOn; });
}

void ForbiddenDialog::OnCloseClick() { Close(); }

void ForbiddenDialog::Register() {
  Engine::Reflection::Class<ForbiddenDialog>("Match.ForbiddenDialog")
      .Method("OnCloseClick", &ForbiddenDialog::OnCloseClick);
}

void ForbiddenTipDialog::Show() { Overlay(UINames); }

void ForbiddenTipDialog::OnCloseClick() { Close(); }

void ForbiddenTipDialog::Register() {
  Engine::Reflection::Class<ForbiddenTipDialog>("Match.ForbiddenTipDialog")
      .Method("OnCloseClick", &ForbiddenTipDialog::OnCloseClick);
}

}  // namespace Match
