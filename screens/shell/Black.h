#pragma once
// The full-screen black cover that hides screen changes. A new fade cuts
// the running one off: its remaining actions never run.
#include <functional>

#include "screens/shell/FadeSequence.h"
#include "ui/stack/Singleton.h"

namespace Shell {

class Black : public Singleton<Black> {
 public:
  using Action = std::function<void()>;

  // To black over half the duration, onFadeOut, back over the other half,
  // the cover hidden, onFadeIn. Either action may be empty. Without the
  // toast stack to hold the cover both run at once.
  static void FadeOutIn(float duration, Action onFadeOut, Action onFadeIn);
  // From black to clear over the duration, the cover hidden, onFadeIn.
  static void FadeIn(float duration, Action onFadeIn);

 private:
  static Black* Open();
  void Start(float alpha, std::vector<FadeSequence::Step> steps);
  FadeSequence::Step HideThen(float duration, Action onFadeIn);

  FadeSequence s;
};

}  // namespace Shell
