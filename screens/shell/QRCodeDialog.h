#pragma once
// Shows the QR code of an address where a TV box cannot open the page.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine

namespace Shell {

class QRCodeDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/QRCodeDialog"};

  Engine::Ref<Engine::RawImage> imgQRCode;
  Engine::Ref<Engine::Button> BtnClose;

  static void Show(const std::string& URL);
  void OnUIShow(const OriUI::UIArgs& args) override;
  // An address too long for any QR code shows none.
  void SetData(const std::string& url);
};

}  // namespace Shell
