/*
 * Starts a scale tween from the object's present scale towards the given one.
 */
#include "ui/tween/TweenScale.h"

namespace OriUI {

TweenScale* TweenScale::Begin(Engine::GameObject* go, float duration, Engine::Vector3 scale) {
  return BeginFromCurrent<TweenScale>(go, duration, scale);
}

}  // namespace OriUI
