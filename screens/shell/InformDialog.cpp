#include "screens/shell/InformDialog.h"

#include <any>
#include <charconv>
#include <string>

#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

void InformDialog::Show(int playerID) {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBG", "UI/InformDialog"}, {playerID});
}

void InformDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  playerID = args.empty() ? 0 : std::any_cast<int>(args[0]);
  OnClick(BtnConfirm.Get(), [this] { OnConformClick(); });
  BindBack(BtnClose.Get());
  if (!toggleGroup) return;
  toggleGroup->SetAllTogglesOff();
  for (Engine::Toggle* toggle : toggleGroup->gameObject()->GetComponentsInChildren<Engine::Toggle>()) ShowCheck(toggle);
}

// A reason's mark follows its toggle.
void InformDialog::ShowCheck(Engine::Toggle* toggle) {
  Engine::Transform* check = toggle->transform()->Find("Mark/Check");
  if (!check) return;
  Engine::Ref<Engine::GameObject> mark(check->gameObject());
  mark->SetActive(toggle->IsOn());
  toggle->onValueChanged.RemoveAllListeners();
  toggle->onValueChanged.AddListener([mark](bool on) {
    if (mark) mark->SetActive(on);
  });
}

int InformDialog::Reason() const {
  if (!toggleGroup) return kNoReason;
  const auto active = toggleGroup->ActiveToggles();
  if (active.empty()) return kNoReason;
  const std::string& name = active.front()->gameObject()->Name();
  int reason = kNoReason;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), reason);
  return error == std::errc() && end == name.data() + name.size() ? reason : kNoReason;
}

void InformDialog::OnConformClick() {
  const int reason = Reason();
  if (reason == kNoReason) {
    CommonTip::Show(LocalizedUtil::t("INFORM_DIALOG_ON_CONFIRM_CLICK"));
    return;
  }
  IClient* client = IClient::Ins();
  if (!client) return;
  OriPlugin::Data::Json::JObject param;
  param.Add("uid", playerID);
  param.Add("reason", reason);
  client->Network().Req("User.Black", param, true, [self = Engine::Ref<InformDialog>(this)](const OriPlugin::RPC::RPCResp& resp) {
    if (!resp.Success() || !self) return;
    CommonTip::Show(LocalizedUtil::t("INFORM_DIALOG_ON_CONFIRM_CLICK_1"));
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
    StatEvent::举报用户.Trigger();
  });
}

}  // namespace Shell
