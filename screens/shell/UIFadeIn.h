#pragma once
// On a screen template: the screen comes out of black when shown (unless
// onlyOnResume) and whenever it is uncovered again.
#include "ui/stack/UIBehaviour.h"

namespace Shell {

class UIFadeIn : public OriUI::UIBehaviour {
 public:
  static constexpr float kDuration = 0.35f;

  bool onlyOnResume = false;

  void OnUIShow(const OriUI::UIArgs& args) override;
  void OnUIResume(bool fromCover) override;
};

}  // namespace Shell
