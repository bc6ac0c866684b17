/*
 * Starts a 0.35-second fade from black on show, unless onlyOnResume, and on being uncovered.
 */
#include "screens/shell/UIFadeIn.h"

#include "screens/shell/Black.h"

namespace Shell {

void UIFadeIn::OnUIShow(const OriUI::UIArgs&) {
  if (!onlyOnResume) Black::FadeIn(kDuration, nullptr);
}

void UIFadeIn::OnUIResume(bool fromCover) {
  if (fromCover) Black::FadeIn(kDuration, nullptr);
}

}  // namespace Shell
