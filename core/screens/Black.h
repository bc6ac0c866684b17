#pragma once
// The full-screen black fade: to black over half the duration, onFadeOut,
// back over the other half, onFadeIn (may be empty).
#include <functional>

#include "core/screens/Published.h"

class Black : public Published<Black> {
 public:
  using Action = std::function<void()>;

  // Without a fade screen both steps run at once, so what waits on the
  // midpoint still happens.
  static void FadeOutIn(float duration, Action onFadeOut, Action onFadeIn);

 protected:
  virtual void Fade(float duration, Action onFadeOut, Action onFadeIn) = 0;
};
