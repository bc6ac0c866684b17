/*
 * Offers two rewards and hands the choice back through callbacks. Show packs its parameters into
 * untyped show arguments, OnUIShow unpacks them by position, and OnUIShowArgs fills the texts and
 * wires the buttons. The confirm button carries the single reward and the cancel button the double
 * one.
 */
#include "screens/shell/WatchAdDialog.h"

#include <any>

#include "client/Client.h"
#include "engine/GameObject.h"
#include "engine/TimedSteps.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

namespace {

void SetShown(Engine::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

WatchAdDialog::Action WatchAdDialog::Show(const std::string& content, const std::string& singleReward,
                                          const std::string& doubleReward, Action single, Action doube) {
  ModMenu* menu = ModMenu::Ins();
  if (!menu) return {};
  // The closer holds the group weakly, so a caller that keeps it does not keep the dialog's group
  // alive.
  const std::weak_ptr<OriUI::UIGroup> group =
      menu->Overlay(UINames, {content, singleReward, doubleReward, std::move(single), std::move(doube)});
  return [group] { CloseIfTop(group); };
}

void WatchAdDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  if (args.size() != 5) throw OriUI::UIStackError("the reward choice takes five show arguments");
  const auto text = [&](size_t i) { return std::any_cast<std::string>(args[i]); };
  // any_cast needs the exact stored type, so a plain lambda or a string literal in these places
  // would throw; Show's parameter types ensure the match.
  const auto action = [&](size_t i) { return std::any_cast<Action>(args[i]); };
  OnUIShowArgs(text(0), text(1), text(2), action(3), action(4));
}

void WatchAdDialog::OnUIShowArgs(const std::string& content, const std::string& confirmText,
                                 const std::string& cancelText, Action confirmAction, Action cancelAction) {
  if (ContentText) {
    ContentText->SetSupportRichText(false);
    ContentText->gameObject()->SetActive(!content.empty());
    ContentText->SetText(content);
  }
  if (ConfirmText) ConfirmText->SetText(confirmText);
  if (CancelText) CancelText->SetText(cancelText);
  SetShown(BtnConfirm.Get(), !confirmText.empty());
  SetShown(BtnCancel.Get(), !cancelText.empty());
  const Client* client = Client::Ins();
  // On a TV without a ready advert only the plain gift is offered, and at once, since there is no
  // advert to wait for.
  if (client && client->Config->TVMode() && !client->Ads->IsKibuAdReady()) {
    SetShown(BtnConfirm.Get(), true);
    SetShown(BtnCancel.Get(), false);
  } else {
    DelayConfirm();
  }
  OnClick(BtnConfirm.Get(), [confirmAction] {
    if (confirmAction) confirmAction();
  });
  OnClick(BtnCancel.Get(), [cancelAction] {
    if (cancelAction) cancelAction();
  });
}

// The plain gift waits a moment, so the advert is seen first.
void WatchAdDialog::DelayConfirm() {
  SetShown(BtnConfirm.Get(), false);
  // A step left from an earlier show would reveal the button too soon: shown again after 2
  // seconds, it would appear 1 second later instead of 3.
  confirmStep_.Cancel();
  confirmStep_ = Engine::Steps::WaitSeconds(this, kConfirmDelay, [this] { SetShown(BtnConfirm.Get(), true); });
}

}  // namespace Shell
