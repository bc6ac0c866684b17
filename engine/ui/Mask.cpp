/*
 * Tests the screen point against the mask's own rectangle; without a RectTransform every point
 * passes.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

bool Mask::IsRaycastLocationValid(Vector2 screen, const Camera* eventCamera) const {
  const auto* rt = dynamic_cast<const RectTransform*>(transform());
  return !rt || rt->RectangleContainsScreenPoint(screen, eventCamera);
}

}  // namespace Engine
