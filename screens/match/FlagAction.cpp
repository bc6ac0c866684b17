/*
 * Restarts the marker's blink whenever the component is enabled and drives its alpha frame by
 * frame until the time runs out.
 */
#include "screens/match/FlagAction.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace Match {

void FlagAction::OnEnable() {
  FlagImage = GetComponent<Engine::Image>();
  blinkFor_ = 0;
}

void FlagAction::Update() {
  Engine::Image* image = FlagImage.Get();
  if (blinkFor_ < 0 || !image) return;
  blinkFor_ += Engine::Time::DeltaTime();
  Engine::Color c = image->color();
  if (blinkFor_ >= kHold) {
    image->SetColor({1, 1, 1, 1});
    blinkFor_ = -1;
    return;
  }
  // Alpha falls from 1 to 0 within each loop: at 0.5 s the loop time is 0.1, so alpha is 0.75.
  const float loopTime = std::fmod(blinkFor_, kLoop);
  c.a = blinkFor_ >= kLoop * kLoops ? 0.0f : 1 - loopTime / kLoop;
  image->SetColor(c);
}

}  // namespace Match
