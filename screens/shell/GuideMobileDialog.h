#pragma once
// The phone-binding dialog: the QR code of the address that binds the
// running game's accounts to the player's phone. Its template's controls
// close it.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class RawImage;
}

namespace Shell {

class GuideMobileDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/GuideMobileDialog"};

  Engine::Ref<Engine::RawImage> imgQRCode;

  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
};

}  // namespace Shell
