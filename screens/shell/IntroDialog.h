#pragma once
// The game's description: the rules and the forbidden moves, as its template
// writes them.
#include <string>
#include <vector>

#include "engine/Object.h"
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
  Engine::Ref<Engine::Button> closeButton;  // closes by its back button

  static void Show();
};

}  // namespace Shell
