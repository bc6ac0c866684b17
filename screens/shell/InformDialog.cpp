/*
 * Lets the player pick a reason and sends it with the reported player's id as a User.Black
 * request. Awake wires the buttons and ticks, OnUIShow stores the id and clears the earlier
 * choice, and OnConformClick reads the choice, sends it and closes after a successful reply. open_
 * spans OnUIShow to OnUIClose and guards the way out.
 */
#include "screens/shell/InformDialog.h"

#include <charconv>

#include "core/services/StatEvent.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/SocialReq.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

void InformDialog::Show(int playerID) {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBGBlock", "UI/InformDialog"}, {playerID});
}

void InformDialog::Awake() {
  // The listener holds a Ref and tests it, so a click that comes after the dialog is gone is
  // ignored.
  const auto bind = [this](Engine::Button* button, void (InformDialog::*handler)()) {
    if (button) button->onClick.AddListener([self = Engine::Ref<InformDialog>(this), handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  bind(confirmBtn.Get(), &InformDialog::OnConformClick);
  bind(closeBtn.Get(), &InformDialog::OnCloseClick);
  // Each reason shows its tick ("Check") while it is on.
  if (!toggleGroup) return;
  Engine::Transform* reasons = toggleGroup->transform();
  for (int i = 0; i < reasons->ChildCount(); ++i) {
    auto* toggle = reasons->GetChild(i)->gameObject()->GetComponent<Engine::Toggle>();
    Engine::Transform* check = reasons->GetChild(i)->Find("Check");
    if (!toggle || !check) continue;
    toggle->onValueChanged.AddListener([tick = Engine::Ref<Engine::GameObject>(check->gameObject())](bool on) {
      if (tick) tick->SetActive(on);
    });
  }
}

void InformDialog::OnUIShow(const OriUI::UIArgs& args) {
  // The pointer form of any_cast gives null for a wrong type, so a bad argument ends in
  // UIStackError and not in bad_any_cast.
  if (args.size() != 1 || !std::any_cast<int>(&args[0])) throw OriUI::UIStackError("the report dialog takes a player id");
  open_ = true;
  playerID = std::any_cast<int>(args[0]);
  if (toggleGroup) toggleGroup->SetAllTogglesOff(true);
}

std::optional<int> InformDialog::ReasonOf(const std::string& name) {
  int reason = 0;
  const char* end = name.data() + name.size();
  // from_chars must use up the whole name: "3" gives 3, while "3a", "" and a number too big for
  // int give none.
  const auto [last, error] = std::from_chars(name.data(), end, reason);
  if (error != std::errc() || last != end || name.empty()) return std::nullopt;
  return reason;
}

void InformDialog::OnConformClick() {
  std::optional<int> reason;
  if (toggleGroup)
    for (Engine::Toggle* toggle : toggleGroup->ActiveToggles()) {
      reason = ReasonOf(toggle->gameObject()->Name());
      break;
    }
  // A toggle not named by a number gives no reason either.
  if (!reason) return CommonTip::Show(LocalizedUtil::t("INFORM_DIALOG_ON_CONFIRM_CLICK"));
  JObject param;
  param.Add("uid", playerID);
  param.Add("reason", *reason);
  SocialReq<InformDialog>(this, "User.Black", param, [](InformDialog& dialog, const RPCResp& resp) {
    // A failed report leaves the dialog open with its choice, so the player can try again.
    if (!resp.Success()) return;
    CommonTip::Show(LocalizedUtil::t("INFORM_DIALOG_ON_CONFIRM_CLICK_1"));
    dialog.OnCloseClick();
    StatEvent::举报用户.Trigger();
  });
}

void InformDialog::OnCloseClick() {
  // A close after the dialog has already closed would otherwise take another screen off the menu.
  if (ModMenu* menu = ModMenu::Ins(); menu && open_) menu->Back(true);
}

void InformDialog::Register() {
  Engine::ComponentFactory::Register<InformDialog>("OriUI.InformDialog")
      .Setting("toggleGroup", &InformDialog::toggleGroup)
      .Setting("confirmBtn", &InformDialog::confirmBtn)
      .Setting("closeBtn", &InformDialog::closeBtn);
}

}  // namespace Shell
