/*
 * Show overlays the dialog, and OnUIShow draws the binding address as a black-on-white QR code.
 * The address is built anew on each showing from the app ID, the log-in token and the network
 * token held then.
 */
#include "screens/shell/GuideMobileDialog.h"

#include "client/Client.h"
#include "client/KBPassLogin.h"
#include "engine/ui/Image.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/qr/QRGenerator.h"
#include "screens/shell/ModMenu.h"

namespace Shell {

void GuideMobileDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {});
}

void GuideMobileDialog::OnUIShow(const OriUI::UIArgs&) {
  Client* client = Client::Ins();
  if (!imgQRCode || !client) return;
  const std::string address = OriPlugin::OriGameCenter::OriGameCenter::GetBindUrl(
      KBPassLogin::AppID, KBPassLogin::Token, client->Network->Token());
  imgQRCode->SetTexture(OriPlugin::QR::QRGenerator::EncodeString(address, {0, 0, 0, 255}, {255, 255, 255, 255}));
}

}  // namespace Shell
