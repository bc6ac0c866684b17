#pragma once
// A notice-picture carousel in a dialog. No screen opens it yet.
#include "engine/Object.h"
#include "ui/stack/UIBehaviour.h"

namespace Engine {
class Button;
}

namespace Shell {

class SmallNotice;

class ADDialog : public OriUI::UIBehaviour {
 public:
  Engine::Ref<Shell::SmallNotice> SmallNotice;
  Engine::Ref<Engine::Button> BtnClose;

  static void Show();
  void OnUIShow(const OriUI::UIArgs& args) override;
};

}  // namespace Shell
