#pragma once
// Reports another player to the server with the chosen reason: each reason
// toggle's object is named by the reason's number.
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Shell {

class InformDialog : public OriUI::UIBehaviour {
 public:
  static constexpr int kNoReason = -1;

  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  Engine::Ref<Engine::Button> BtnConfirm, BtnClose;
  int playerID = 0;

  static void Show(int playerID);
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnConformClick();
  // The first chosen toggle's number; a name that is no number is no reason.
  int Reason() const;

 private:
  static void ShowCheck(Engine::Toggle* toggle);
};

}  // namespace Shell
