#pragma once
// The player's settings: music, effects, move hints, computer first,
// invitations from strangers, forbidden moves and the placement by tap or
// drag, the version, and the ways to the game's description and the
// language choice. Each switch reports a statistic event as it changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "screens/shell/BoundListeners.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace Shell {

class SettingDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/SettingDialog"};

  Engine::Ref<Engine::Toggle> musicToggle, sfxToggle, tipToggle, aiFirstToggle, allowStrangerToggle, forbiddenToggle,
      pieceTypeToggle;
  Engine::Ref<Engine::Text> versionLabel, txtPieceType;
  Engine::Ref<Engine::Button> introButton, langButton, closeButton;

  // The forbidden-move explanation; served by that dialog's screen.
  static inline std::function<void()> ShowForbiddenDialog;

  // Overlaid on the main stack.
  static void Show();
  void OnIntroClick();
  void OnSwitchLangClick();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
  void OnUIClose() override;

 private:
  void Fill();
  void Listen();
  void ShowPieceType(bool tap);

  BoundListeners listeners_;
};

}  // namespace Shell
