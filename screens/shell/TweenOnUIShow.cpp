/*
 * Rewinds the tweens on its object and plays them forward when the screen is shown.
 */
#include "screens/shell/TweenOnUIShow.h"

#include "engine/GameObject.h"
#include "ui/tween/UITweener.h"

namespace Shell {

void TweenOnUIShow::OnUIShow(const OriUI::UIArgs&) {
  for (OriUI::UITweener* tween : GetComponents<OriUI::UITweener>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

}  // namespace Shell
