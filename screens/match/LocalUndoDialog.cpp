/*
 * Asks before an undo, with a confirm and a cancel action supplied by the caller. Show passes both
 * through the stack as arguments, and OnUIShowArgs binds them to the buttons and ties the toggle
 * to the PaidUndo setting. A banner is requested while the question is open and hidden on close.
 */
#include "screens/match/LocalUndoDialog.h"

#include <any>

#include "client/Client.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/match/PaidUndo.h"
#include "screens/shell/ModMenu.h"

namespace Match {

namespace {
using OriPlugin::Localization::LocalizedUtil;

AdsModule* Ads() { return Client::Ins() ? Client::Ins()->Ads : nullptr; }
}  // namespace

void LocalUndoDialog::Show(Action confirmAction, Action cancelAction) {
  Shell::ModMenu* menu = Shell::ModMenu::Ins();
  if (!menu) {
    Engine::Log::Warning("No stack for the undo question");
    return;
  }
  menu->Overlay(UINames, {std::move(confirmAction), std::move(cancelAction)});
}

void LocalUndoDialog::OnUIShow(const OriUI::UIArgs& args) {
  if (args.size() != 2) throw OriUI::UIStackError("the undo question takes two show arguments");
  // Both arguments must be stored as Action, even an empty one; a bare lambda would make the cast
  // throw.
  OnUIShowArgs(std::any_cast<Action>(args[0]), std::any_cast<Action>(args[1]));
}

void LocalUndoDialog::OnUIShowArgs(Action confirmAction, Action cancelAction) {
  if (ConfirmText) ConfirmText->SetText(LocalizedUtil::t("COMMON_DIALOG"));
  if (CancelText) CancelText->SetText(LocalizedUtil::t("MOD_NETWORK_START_2"));
  if (ToggleTip) {
    ToggleTip->onValueChanged.RemoveAllListeners();
    // The toggle is the inverse of the setting: on means do not ask again. Setting it silently
    // avoids a change event, so the mark is updated by hand below.
    ToggleTip->SetIsOnWithoutNotify(!PaidUndo::Asks());
    ToggleTip->onValueChanged.AddListener([self = Engine::Ref<LocalUndoDialog>(this)](bool isOn) {
      // The choice is saved even if the dialog is gone; only the mark needs it alive.
      PaidUndo::SetAsks(!isOn);
      if (self) self->ShowMark(isOn);
    });
    ShowMark(ToggleTip->IsOn());
  }
  Bind(BtnConfirm.Get(), std::move(confirmAction));
  Bind(BtnCancel.Get(), std::move(cancelAction));
  if (AdsModule* ads = Ads()) ads->ShowBanner("");
}

void LocalUndoDialog::OnUIClose() {
  if (AdsModule* ads = Ads()) ads->HideBanner();
}

void LocalUndoDialog::ShowMark(bool isOn) {
  if (ToggleMark) ToggleMark->SetActive(isOn);
}

void LocalUndoDialog::Bind(Engine::Button* button, Action action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([action = std::move(action)] {
    const Action run = action;  // the listener goes with the dialog
    // Closing comes before the action, so a screen the action opens is not the one taken off the
    // stack.
    if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
    if (run) run();
  });
}

}  // namespace Match
