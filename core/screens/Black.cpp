#include "core/screens/Black.h"

void Black::FadeOutIn(float duration, Action onFadeOut, Action onFadeIn) {
  if (Black* black = Ins()) {
    black->Fade(duration, std::move(onFadeOut), std::move(onFadeIn));
    return;
  }
  // Calling an empty std::function throws, so each step is tested first.
  if (onFadeOut) onFadeOut();
  if (onFadeIn) onFadeIn();
}
