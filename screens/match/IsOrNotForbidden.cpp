/*
 * Runs a tap-started tip from one timer: OnPointerClick sets it to 0, Update advances it and
 * derives the alpha, and -1 means idle.
 */
#include "screens/match/IsOrNotForbidden.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace Match {

void IsOrNotForbidden::Awake() {
  if (TipText) OriginColor = TipText->color();
}

void IsOrNotForbidden::OnEnable() {
  shownFor_ = -1;
  if (TipText) TipText->gameObject()->SetActive(false);
}

void IsOrNotForbidden::OnPointerClick(Engine::PointerEventData&) {
  if (!TipText) return;
  TipText->gameObject()->SetActive(true);
  TipText->SetColor(OriginColor);
  shownFor_ = 0;
}

void IsOrNotForbidden::Update() {
  if (shownFor_ < 0 || !TipText) return;
  shownFor_ += Engine::Time::DeltaTime();
  // At 1.25 s this is 0.25, leaving 75% of the original alpha; the clamp keeps full alpha during
  // the hold.
  const float faded = std::clamp((shownFor_ - kHold) / kFade, 0.0f, 1.0f);
  Engine::Color c = OriginColor;
  c.a = OriginColor.a * (1 - faded);
  TipText->SetColor(c);
  if (faded >= 1) shownFor_ = -1;
}

}  // namespace Match
