/*
 * Shapes a 12-vertex mesh into a cover over the camera's view with a rectangular hole in it. Set
 * first runs SetUp, which measures the view and puts all vertices at its corners, then WriteHole,
 * which moves only the hole's. SetByWorld first turns a world point and size into a screen
 * rectangle.
 */
#include "ui/effects/DarkHole.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/effects/ScreenHole.h"
#include "ui/util/TransformExtensionMethods.h"

namespace Game {

namespace {
// Where each corner of a rectangle (lower left, upper left, upper right,
// lower right) goes among the mesh's vertices.
constexpr int kOuter[4] = {3, 1, 0, 2};
// Each corner of the hole owns two vertices, which must move together.
constexpr int kHole[4][2] = {{6, 10}, {5, 9}, {4, 8}, {7, 11}};
}  // namespace

bool DarkHole::SetUp() {
  if (!cam) {
    Engine::Log::Error("camera is null ,darkhole will be disable!", this);
    return false;
  }
  auto* filter = GetComponent<Engine::MeshFilter>();
  // The corner tables index up to 11, so any other vertex count is refused.
  if (!filter || !filter->mesh || filter->mesh->vertices.size() != kVertexCount) {
    Engine::Log::Error("darkhole needs its mesh of 12 vertices", this);
    return false;
  }
  mesh = filter->mesh;
  transform()->SetLocalPosition({0, 0, Depth()});
  OriUI::TransformExtensionMethods::CounteractLocalScale(*transform());
  const Engine::Vector2 viewport[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  OriUI::Corners world;
  for (size_t i = 0; i < world.size(); ++i) world[i] = cam->ViewportToWorldPoint({viewport[i].x, viewport[i].y, Depth()});
  // The corners are taken relative to the object's position, so that must be set before.
  const OriUI::Corners corners = OriUI::ScreenHole::RelativeTo(world, transform()->Position());
  OriUI::ScreenHole::Measure(*cam, corners, cornerScreen, screenRate);

  verts = mesh->vertices;
  for (size_t i = 0; i < corners.size(); ++i) {
    verts[kOuter[i]] = corners[i];
    for (int at : kHole[i]) verts[at] = corners[i];
  }
  mesh->vertices = verts;
  mesh->colors.assign(verts.size(), Engine::Color(1, 1, 1, Alpha));
  return true;
}

// Needs a SetUp that succeeded, which fills verts and mesh.
void DarkHole::WriteHole(Engine::Rect hole) {
  rect = hole;
  const OriUI::Corners corners = OriUI::ScreenHole::CornersOf(hole);
  for (size_t i = 0; i < corners.size(); ++i)
    for (int at : kHole[i]) verts[at] = corners[i];
  mesh->vertices = verts;
}

void DarkHole::Set(Engine::Rect screen) {
  if (!SetUp()) return;
  WriteHole(OriUI::ScreenHole::Hole(*cam, screen, Depth(), cornerScreen, screenRate));
}

void DarkHole::SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh) {
  // The camera is tested here as well, since it is dereferenced before Set makes its own test.
  if (!cam) {
    Engine::Log::Error("camera is null ,darkhole will be disable!", this);
    return;
  }
  Set(OriUI::ScreenHole::AroundWorldPoint(*cam, worldPos, wh));
}

}  // namespace Game
