/*
 * Trades a typed code for coins in two calls to two services. OnConfirmClick copies the text and
 * passes the log-in gate, GetChangeReward sends the code to the game centre, and OnReward asks the
 * game server for the summed amount. The steps after the click are static and hold only copied
 * values, so closing the dialog does not stop them.
 */
#include "screens/shell/RedeemCodeDialog.h"

#include "client/Client.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

namespace {

using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;
using OriPlugin::Localization::LocalizedUtil;
using OriPlugin::OriGameCenter::OriGameCenter;

JObject RedeemParam(const std::string& code) {
  const auto app = OriGameCenter::AppConfig();
  JObject param;
  // Without an app configuration both fields are still sent, as empty strings.
  param.Add("appId", app ? app->AppID() : std::string());
  param.Add("pkgType", app ? app->PkgType() : std::string());
  param.Add("uid", OriGameCenter::CurUid());
  param.Add("code", code);
  param.Add("lang", std::string(OriPlugin::Localization::Localization::LanguageStr()));
  return param;
}

int SumOf(const JToken& result) {
  int sum = 0;
  if (!result.IsArray()) return sum;
  // The amounts in the reply are added up: [10, 20] gives 30.
  for (const auto& value : result.AsArray()) sum += value.OptInt(0);
  return sum;
}

}  // namespace

void RedeemCodeDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {});
}

void RedeemCodeDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  OnClick(BtnConfirm.Get(), [this] { OnConfirmClick(); });
  BindBack(BtnClose.Get());
}

void RedeemCodeDialog::OnConfirmClick() {
  const std::string code = editBox ? editBox->text() : std::string();
  if (code.empty()) {
    CommonTip::Show(LocalizedUtil::t("RedeemCodeDialog_EditBox_New_EditBox_Placeholder"));
    return;
  }
  // Only a logged-in player may spend the code: its coins need the game server.
  ConnectDialog::Show([code] { GetChangeReward(code); });
}

void RedeemCodeDialog::GetChangeReward(const std::string& redeemCode) {
  OriGameCenter::RequestAPI("Client.UseRedeemCode", RedeemParam(redeemCode),
                            [](const std::string& netErr, const std::string& err, const JToken& result) {
    // A transport error is checked first and shown as a general message, its details going to the
    // log; err is the service's own text and is shown as it came.
    if (!netErr.empty()) {
      Engine::Log::Warning("Client.UseRedeemCode failed: " + netErr);
      CommonTip::Show(LocalizedUtil::t("RedeemCode_NetError"));
      return;
    }
    if (!err.empty() || !result.IsValid()) {
      CommonTip::Show(err);
      return;
    }
    OnReward(SumOf(result));
  });
}

void RedeemCodeDialog::OnReward(int sum) {
  Client* client = Client::Ins();
  if (!client) return;
  client->Player->CDKEY(sum, [sum](bool ok) {
    // The order matters: the profile's coins are refreshed first, and the tip appears only if that
    // found an open profile.
    if (ok && RefreshProfileCoin && RefreshProfileCoin()) CommonTip::Show(LocalizedUtil::t("Get_Some_Money", sum));
  });
}

}  // namespace Shell
