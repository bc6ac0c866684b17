/*
 * Passes on the engine's unscaled time and frame length unchanged.
 */
#include "ui/tween/RealTime.h"

#include "engine/Time.h"

namespace OriUI {

float RealTime::time() { return Engine::Time::UnscaledTime(); }

float RealTime::deltaTime() { return Engine::Time::UnscaledDeltaTime(); }

}  // namespace OriUI
