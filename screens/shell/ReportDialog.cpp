/*
 * Sends the typed text as one request and closes the dialog when the server accepts it. On failure
 * the dialog stays open with its text, so the player can send it again.
 */
#include "screens/shell/ReportDialog.h"

#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "core/services/StatEvent.h"
#include "engine/ui/InputField.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

void ReportDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay({"UI/AlphaBG", "UI/ReportDialog"}, {});
}

void ReportDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  OnClick(BtnConfirm.Get(), [this] { OnConfirmClick(); });
  BindBack(BtnClose.Get());
  // Clears what an earlier showing left in the box.
  if (editBox) editBox->SetText({});
}

void ReportDialog::OnConfirmClick() {
  const std::string content = editBox ? editBox->text() : std::string();
  // An empty box is answered here and nothing is sent.
  if (content.empty()) {
    CommonTip::Show(LocalizedUtil::t("REPORT_DIALOG_ON_CONFIRM_CLICK"));
    return;
  }
  IClient* client = IClient::Ins();
  if (!client) return;
  OriPlugin::Data::Json::JObject param;
  param.Add("content", content);
  client->Network().Req("User.Feedback", param, true, [self = Engine::Ref<ReportDialog>(this)](const OriPlugin::RPC::RPCResp& resp) {
    // self is null once the dialog is destroyed; going on then would make Back act on some other
    // screen.
    if (!resp.Success() || !self) return;
    CommonTip::Show(LocalizedUtil::t("REPORT_DIALOG_ON_CONFIRM_CLICK_1"));
    StatEvent::用户反馈.Trigger();
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
  });
}

}  // namespace Shell
