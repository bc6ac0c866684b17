#pragma once
// The game's description: the rules and the forbidden moves, as its template
// writes them.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "screens/shell/BoundListeners.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Shell {

class IntroDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/IntroDialog"};

  Engine::Ref<Engine::RectTransform> transNative;
  Engine::Ref<Engine::Button> closeButton;

  static void Show();

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIClose() override { listeners_.Clear(); }

 private:
  BoundListeners listeners_;
};

}  // namespace Shell
