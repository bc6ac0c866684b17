#include "screens/match/ShowEffect.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Match {

void ShowEffect::Awake() {
  if (effectObject) effectObject->SetActive(true);
  rect_ = dynamic_cast<Engine::RectTransform*>(transform());
}

// The argument is kept for the templates' calls; the effect always restarts.
void ShowEffect::Show(bool) {
  if (!effectObject) return;
  effectObject->SetActive(false);
  effectObject->SetActive(true);
}

void ShowEffect::Show(bool show, Engine::Vector2 to) {
  if (rect_) rect_->SetAnchoredPosition(to);
  Show(show);
}

}  // namespace Match
