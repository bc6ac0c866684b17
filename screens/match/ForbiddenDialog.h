#pragma once
// The Renju forbidden-move rule on screen: its explanation with a
// stop-showing toggle for the rest of the run, and its tip page.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Toggle;
}

namespace Match {

class ForbiddenDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBGBlock", "UI/ForbiddenDialog"};

  Engine::Ref<Engine::Toggle> ToggleTip;

  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnCloseClick();

  static void Register();
};

class ForbiddenTipDialog : public OriUI::UIBehaviour {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/ForbiddenTipDialog"};

  static void Show();
  void OnCloseClick();

  static void Register();
};

}  // namespace Match
