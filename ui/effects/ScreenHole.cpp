/*
 * Converts screen pixels into a mask's flat local units and keeps no state of its own. RelativeTo
 * feeds Measure, whose view size and pixel rate the caller keeps and hands to Hole; CornersOf then
 * gives the hole's vertices.
 */
#include "ui/effects/ScreenHole.h"

#include "engine/ui/Camera.h"

namespace OriUI {

Corners ScreenHole::RelativeTo(const Corners& world, Engine::Vector3 origin) {
  Corners relative;
  for (size_t i = 0; i < world.size(); ++i) {
    relative[i] = world[i] - origin;
    relative[i].z = 0;
  }
  return relative;
}

void ScreenHole::Measure(const Engine::Camera& camera, const Corners& relative, Engine::Vector2& cornerScreen,
                         float& screenRate) {
  cornerScreen = {Engine::Vector3::Distance(relative[1], relative[2]), Engine::Vector3::Distance(relative[0], relative[1])};
  // A view of no width gets rate 0, which Hole replaces by 1 before dividing.
  screenRate = cornerScreen.x != 0 ? camera.PixelWidth() / cornerScreen.x : 0;
}

Engine::Rect ScreenHole::Hole(const Engine::Camera& camera, Engine::Rect screen, float depth,
                              Engine::Vector2 cornerScreen, float screenRate) {
  const Engine::Vector3 v = camera.ScreenToViewportPoint({screen.x, screen.y, depth});
  const float rate = screenRate != 0 ? screenRate : 1;  // a view of no width
  // Viewport 0.5 is the centre, hence local 0. With a full-screen view 1600 pixels and 16 units
  // wide, x = 400 and width 200 give x = -4 and width 2.
  return {cornerScreen.x * (v.x - 0.5f), (v.y - 0.5f) * cornerScreen.y, screen.width / rate, screen.height / rate};
}

Engine::Rect ScreenHole::AroundWorldPoint(const Engine::Camera& camera, Engine::Vector3 world, Engine::Vector2 wh) {
  const Engine::Vector3 s = camera.WorldToScreenPoint(world);
  return {s.x - wh.x / 2, s.y - wh.y / 2, wh.x, wh.y};
}

Corners ScreenHole::CornersOf(Engine::Rect r) {
  return {Engine::Vector3{r.x, r.y, 0}, Engine::Vector3{r.x, r.YMax(), 0}, Engine::Vector3{r.XMax(), r.YMax(), 0},
          Engine::Vector3{r.XMax(), r.y, 0}};
}

}  // namespace OriUI
