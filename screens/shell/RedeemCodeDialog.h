#pragma once
// The gift-code dialog: the typed code goes to the game-centre service
// behind the log-in gate, and the coins it gives are asked of the game
// server. The dialog stays open with the code until its close button.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Shell {

class RedeemCodeDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/RedeemCodeDialog"};

  Engine::Ref<Engine::InputField> editBox;
  Engine::Ref<Engine::Button> BtnConfirm, BtnClose;

  // Refreshes the open profile's coins; false when no profile is open. Set
  // by the profile dialog, the gift-code dialog's opener.
  static inline std::function<bool()> RefreshProfileCoin;

  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnConfirmClick();
  // Runs on even when the dialog has closed: a code the service took is
  // always turned into coins.
  static void GetChangeReward(const std::string& redeemCode);

 private:
  static void OnReward(int sum);
};

}  // namespace Shell
