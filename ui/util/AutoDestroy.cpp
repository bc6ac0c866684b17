/*
 * Schedules the destruction of its object from Start, with ignoreTimeScale choosing between the
 * real and the game clock.
 */
#include "ui/util/AutoDestroy.h"

#include "engine/GameObject.h"
#include "engine/TimedSteps.h"

namespace KezUtility {

void AutoDestroy::Start() {
  auto destroy = [this] { Engine::Object::Destroy(gameObject()); };
  if (ignoreTimeScale) Engine::Steps::WaitRealSeconds(this, delay, destroy);
  else Engine::Steps::WaitSeconds(this, delay, destroy);
}

}  // namespace KezUtility
