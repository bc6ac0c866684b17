#pragma once
// The written feedback report to the game server.
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Shell {

class ReportDialog : public OriUI::UIBehaviour {
 public:
  Engine::Ref<Engine::InputField> editBox;
  Engine::Ref<Engine::Button> BtnConfirm, BtnClose;

  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnConfirmClick();
};

}  // namespace Shell
