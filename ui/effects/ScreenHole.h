#pragma once
// What the screen masks share: the view's corners measured in the mask's
// own units, and a hole placed in screen pixels turned into those units.
#include <array>

#include "engine/Rect.h"
#include "engine/Vector.h"

namespace Engine {
class Camera;
}

namespace OriUI {

using Corners = std::array<Engine::Vector3, 4>;  // lower left, upper left, upper right, lower right

class ScreenHole {
 public:
  // World corners made relative to the mask's origin, z dropped.
  static Corners RelativeTo(const Corners& world, Engine::Vector3 origin);
  // The view's width and height in local units (cornerScreen) and screen
  // pixels per unit (screenRate), from the relative corners.
  static void Measure(const Engine::Camera& camera, const Corners& relative, Engine::Vector2& cornerScreen,
                      float& screenRate);
  // The hole for a screen rectangle (pixels, from the lower left), in local
  // units around the view's centre.
  static Engine::Rect Hole(const Engine::Camera& camera, Engine::Rect screen, float depth, Engine::Vector2 cornerScreen,
                           float screenRate);
  // The screen rectangle of wh pixels centred on a world point.
  static Engine::Rect AroundWorldPoint(const Engine::Camera& camera, Engine::Vector3 world, Engine::Vector2 wh);
  static Corners CornersOf(Engine::Rect r);
};

}  // namespace OriUI
