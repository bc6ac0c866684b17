#pragma once
// On a screen template: every tween of its object plays again from its
// beginning each time the screen is shown.
#include "ui/stack/UIBehaviour.h"

namespace Shell {

class TweenOnUIShow : public OriUI::UIBehaviour {
 public:
  void OnUIShow(const OriUI::UIArgs& args) override;
};

}  // namespace Shell
