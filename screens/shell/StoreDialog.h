#pragma once
// The phone's store: the coin products over the dimmed current screen.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/stack/SingleUiBehaviour.h"

class SimpleScroller;
namespace Engine {
class Button;
}

namespace Shell {

class StoreDialog : public OriUI::SingleUiBehaviour<StoreDialog> {
 public:
  static inline const std::vector<std::string> UINames = {"UI/AlphaBG", "UI/StoreDialog"};

  Engine::Ref<SimpleScroller> Scroller;
  Engine::Ref<Engine::Button> BtnClose;

  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
  void Refresh();
};

}  // namespace Shell
