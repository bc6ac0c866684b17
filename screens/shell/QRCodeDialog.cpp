/*
 * Opens the dialog with an address and draws that address as a QR code on its image.
 */
#include "screens/shell/QRCodeDialog.h"

#include <any>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "framework/qr/QRGenerator.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenButtons.h"

namespace Shell {

void QRCodeDialog::Show(const std::string& URL) {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {URL});
}

void QRCodeDialog::OnUIShow(const OriUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  BindBack(BtnClose.Get());
  // any_cast needs exactly a std::string here; a char pointer put in the arguments would throw.
  SetData(args.empty() ? std::string() : std::any_cast<std::string>(args[0]));
}

void QRCodeDialog::SetData(const std::string& url) {
  if (!imgQRCode) return;
  try {
    // Level L is the lowest error correction and so leaves the most room for a long address.
    imgQRCode->SetTexture(OriPlugin::QR::QRGenerator::EncodeString(url, {0, 0, 0, 255}, {255, 255, 255, 255},
                                                                   OriPlugin::QR::ErrorCorrectionLevel::L));
  } catch (const std::runtime_error& e) {
    Engine::Log::Error(std::string("QRCodeDialog: ") + e.what());
    // Clears the image, so the code of an earlier address does not stay up.
    imgQRCode->SetTexture(nullptr);
  }
}

}  // namespace Shell
