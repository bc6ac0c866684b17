/*
 * Asks for a new nickname and sends it to the server. Show overlays the dialog with the current
 * name as its argument, OnUIShow wires the buttons and fills the input, and OnConfirmClick checks
 * the text before it sends User.ChangeName. The new name reaches the profile only in the reply
 * handler, and only on success; a refused name leaves both the profile and the dialog as they are.
 */
#include "screens/shell/ChangeNickDialog.h"

#include <any>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/PlayerModule.h"
#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "core/services/IPlayerModule.h"
#include "core/services/PlayerInfo.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/rpc/RPCResp.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

using OriPlugin::Localization::LocalizedUtil;

namespace {

}  // namespace

void ChangeNickDialog::Show(const std::string& originNick) {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {originNick});
}

void ChangeNickDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  OnClick(BtnConfirm.Get(), [this] { OnConfirmClick(); });
  BindBack(BtnClose.Get());
  // The pointer form of any_cast gives null for an argument of another type instead of throwing,
  // so the input then starts empty.
  const auto* origin = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
  if (txtPlace) txtPlace->SetText(LocalizedUtil::t("CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK"));
  if (!editBox) return;
  // The placeholder shows only while the input is empty.
  editBox->onValueChanged.RemoveAllListeners();
  editBox->onValueChanged.AddListener([place = txtPlace](const std::string& typed) {
    if (place) place->gameObject()->SetActive(typed.empty());
  });
  editBox->SetText(origin ? *origin : std::string());
  // Set directly as well, so the first state does not depend on SetText raising a change event.
  if (txtPlace) txtPlace->gameObject()->SetActive(editBox->text().empty());
}

void ChangeNickDialog::OnConfirmClick() {
  IClient* client = IClient::Ins();
  if (!editBox || !client) return;
  const std::string name = editBox->text();
  if (name.empty()) {
    CommonTip::Show(LocalizedUtil::t("CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK"));
    return;
  }
  // Counted in UTF-16 units, not bytes: a Chinese character is three bytes in UTF-8 but counts 1,
  // an emoji beyond the basic plane counts 2. A name of exactly the limit passes.
  if (Engine::Utf8::Utf16Length(name) > static_cast<size_t>(Defines::NameLengthLimit)) {
    CommonTip::Show(LocalizedUtil::t("CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK_1", Defines::NameLengthLimit));
    return;
  }
  OriPlugin::Data::Json::JObject param;
  param.Add("name", name);
  client->Network().Req("User.ChangeName", param, true,
                        [self = Engine::Ref<ChangeNickDialog>(this), name](const OriPlugin::RPC::RPCResp& resp) {
                          if (!resp.Success()) return;
                          IClient* running = IClient::Ins();
                          // The name must change before SaveMyInfo below, or the old one would be
                          // saved.
                          if (const auto me = running ? running->Player().Me() : nullptr) me->name = name;
                          if (Client* owner = Client::Ins(); owner && owner->Player) owner->Player->SaveMyInfo();
                          CommonTip::Show(LocalizedUtil::t("CHANGE_NICK_DIALOG_ON_CONFIRM_CLICK_2"));
                          StatEvent::改昵称.Trigger();
                          // Without the test of self, a reply arriving after the dialog has gone
                          // would close whatever is on top by then.
                          if (ModMenu* menu = ModMenu::Ins(); self && menu) menu->Back(true);
                        });
}

}  // namespace Shell
