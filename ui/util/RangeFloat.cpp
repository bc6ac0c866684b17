/*
 * Draws the range's random value from the engine's shared generator.
 */
#include "ui/util/RangeFloat.h"

#include "engine/Random.h"

namespace KezUtility {

float RangeFloat::Random() const { return Engine::Random::Shared().Range(min, max); }

}  // namespace KezUtility
