/*
 * Runs fades on one shared cover, which Open reuses or spawns through ModTip. Both public fades
 * build a list of steps and pass it to Start, ending with the step from HideThen.
 */
#include "screens/shell/Black.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "screens/shell/ModMenu.h"

namespace Shell {

Black* Black::Open() {
  if (Black* black = Ins()) return black;
  if (!ModTip::Ins()) return nullptr;
  return ModTip::Ins()->Spawn("UI/Black")->GetComponent<Black>();
}

void Black::FadeOutIn(float duration, Action onFadeOut, Action onFadeIn) {
  Black* black = Open();
  if (!black) {
    // With no cover the actions still run, in their usual order, so the screen change they carry
    // is not lost.
    if (onFadeOut) onFadeOut();
    if (onFadeIn) onFadeIn();
    return;
  }
  const float half = duration / 2;
  // A duration of 1 gives 0.5 to black and 0.5 back.
  black->Start(0, {{0, half, 1, std::move(onFadeOut)}, black->HideThen(half, std::move(onFadeIn))});
}

void Black::FadeIn(float duration, Action onFadeIn) {
  Black* black = Open();
  if (!black) {
    if (onFadeIn) onFadeIn();
    return;
  }
  black->Start(1, {black->HideThen(duration, std::move(onFadeIn))});
}

void Black::Start(float alpha, std::vector<FadeSequence::Step> steps) {
  s.Kill();
  gameObject()->SetActive(true);
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->alpha = alpha;
  s.Play(gameObject(), std::move(steps));
}

FadeSequence::Step Black::HideThen(float duration, Action onFadeIn) {
  Engine::Ref<Engine::GameObject> self(gameObject());
  return {0, duration, 0, [self, onFadeIn = std::move(onFadeIn)] {
            // Hidden before the action runs, so a new fade begun inside onFadeIn is not switched
            // off by the old one.
            if (self) self->SetActive(false);
            if (onFadeIn) onFadeIn();
          }};
}

}  // namespace Shell
