/*
 * Shows a title, a content line and up to two buttons, and runs the action of the button pressed.
 * The Confirm and Alert forms all end in Show, which passes six arguments through the UI stack to
 * OnUIShow. There the texts are set first, then each button is bound to its label and action, and
 * last a lone button is centred. The advertising banner is shown with the dialog and hidden on
 * closing unless a game or watch board exists.
 */
#include "screens/shell/CommonDialog.h"

#include <any>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "core/screens/GameBoard.h"
#include "core/screens/WatchBoard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/ModMenu.h"

namespace Shell {

namespace {
using OriPlugin::Localization::LocalizedUtil;

// A button sits in a parent object shown and hidden with it.
Engine::GameObject* HolderOf(Engine::Button* button) {
  // A button without a parent is its own holder.
  Engine::Transform* parent = button->transform()->Parent();
  return parent ? parent->gameObject() : button->gameObject();
}

AdsModule* Ads() { return Client::Ins() ? Client::Ins()->Ads : nullptr; }
}  // namespace

void CommonDialog::Show(const std::string& title, const std::string& content, const std::string& confirmText,
                        const std::string& cancelText, Action confirmAction, Action cancelAction) {
  ModMenu* menu = ModMenu::Ins();
  if (!menu) {
    Engine::Log::Warning("No dialog to ask: " + content);
    return;
  }
  // OnUIShow reads these by position: texts at 0 to 3, the confirm action at 4, the cancel action
  // at 5. Order and types must change in both places together, since any_cast accepts only the
  // exact stored type.
  menu->Overlay(UINames, {title, content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction)});
}

void CommonDialog::Confirm(const std::string& content, Action confirmAction, Action cancelAction) {
  Show({}, content, LocalizedUtil::t("COMMON_DIALOG"), LocalizedUtil::t("MOD_NETWORK_START_2"),
       std::move(confirmAction), std::move(cancelAction));
}

void CommonDialog::Confirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                           Action confirmAction, Action cancelAction) {
  Show({}, content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction));
}

void CommonDialog::Alert(const std::string& content, Action confirmAction) {
  Alert(content, LocalizedUtil::t("COMMON_DIALOG"), std::move(confirmAction));
}

void CommonDialog::Alert(const std::string& content, const std::string& confirmText, Action confirmAction) {
  // The empty cancel text is what makes this a dialog with one button: Bind hides that holder and
  // CentreALoneButton then moves the other.
  Show({}, content, confirmText, {}, std::move(confirmAction), {});
}

void CommonDialog::OnUIShow(const OriUI::UIArgs& args) {
  if (args.size() != 6) throw OriUI::UIStackError("the dialog takes six show arguments");
  const auto text = [&](size_t i) { return std::any_cast<std::string>(args[i]); };
  const auto action = [&](size_t i) { return std::any_cast<Action>(args[i]); };
  SetLine(TitleText.Get(), text(0));
  SetLine(ContentText.Get(), text(1));
  Bind(BtnConfirm.Get(), ConfirmText.Get(), text(2), action(4));
  Bind(BtnCancel.Get(), CancelText.Get(), text(3), action(5));
  // Must come after both Bind calls, which decide the holders' active state that it reads.
  CentreALoneButton();
  if (AdsModule* ads = Ads()) ads->ShowBanner("");
}

void CommonDialog::OnUIClose() {
  AdsModule* ads = Ads();
  // While a game or watch board exists the banner is left as it is.
  if (ads && !GameBoard::Ins() && !WatchBoard::Ins()) ads->HideBanner();
}

void CommonDialog::SetLine(Engine::Text* line, const std::string& text) {
  if (!line) return;
  // Turned off before the text is set, so tags in a name appear as plain characters.
  line->SetSupportRichText(false);
  line->gameObject()->SetActive(!text.empty());
  line->SetText(text);
}

void CommonDialog::Bind(Engine::Button* button, Engine::Text* label, const std::string& text, Action action) {
  if (!button) return;
  if (label) label->SetText(text);
  HolderOf(button)->SetActive(!text.empty());
  // Listeners from an earlier show are dropped, or one click would also run the old action.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([action = std::move(action)] {
    // A local copy is needed because Back may destroy this listener together with the action it
    // captured.
    const Action run = action;  // the listener goes with the dialog
    // Closing comes first so that the action may open another dialog; in the reverse order Back
    // would close that new one.
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
    if (run) run();
  });
}

// Two buttons keep their places; a lone one moves to the middle.
void CommonDialog::CentreALoneButton() {
  if (!BtnConfirm || !BtnCancel) return;
  Engine::GameObject* confirm = HolderOf(BtnConfirm.Get());
  Engine::GameObject* cancel = HolderOf(BtnCancel.Get());
  // Equal states mean both are shown or both hidden, so there is no lone button to move.
  if (confirm->ActiveSelf() == cancel->ActiveSelf()) return;
  auto* lone = static_cast<Engine::RectTransform*>((confirm->ActiveSelf() ? confirm : cancel)->transform());
  // Only x changes: a holder at (120, -80) goes to (0, -80).
  lone->SetAnchoredPosition({0, lone->AnchoredPosition().y});
}

}  // namespace Shell
