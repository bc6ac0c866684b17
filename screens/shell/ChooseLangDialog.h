#pragma once
// The language choice: one toggle per offered language, each object named
// after its language (the name is what gets stored). Confirming stores the
// choice and restarts the game behind a black fade, even for the language
// already in use.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "screens/shell/BoundListeners.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Shell {

class ChooseLangDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/ChooseLangDialog"};
  static constexpr float kFade = 0.35f;

  Engine::Ref<Engine::ToggleGroup> toggleGroup;
  Engine::Ref<Engine::Toggle> zh, zht, en, vi;
  Engine::Ref<Engine::Button> switchButton, closeButton;

  static void Show();
  void OnSwitchClick();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override;

 private:
  std::vector<Engine::Toggle*> Toggles() const;

  BoundListeners listeners_;
};

}  // namespace Shell
