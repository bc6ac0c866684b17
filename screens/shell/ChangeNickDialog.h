#pragma once
// The own nickname: sent as typed when it is neither empty nor longer than
// the name limit, then saved in the own profile.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine

namespace Shell {

class ChangeNickDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/ChangeNickDialog"};

  Engine::Ref<Engine::InputField> editBox;
  Engine::Ref<Engine::Text> txtPlace;
  Engine::Ref<Engine::Button> BtnConfirm, BtnClose;

  static void Show(const std::string& originNick);
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnConfirmClick();
};

}  // namespace Shell
