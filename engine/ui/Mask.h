#pragma once
#include "engine/Component.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Limits pointer hits of everything beneath it to its own rectangle.
class Mask : public Component, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic = true;

  bool IsRaycastLocationValid(Vector2 screen, const Camera* eventCamera) const override;
  bool FiltersChildren() const override { return true; }
};

}  // namespace Engine
