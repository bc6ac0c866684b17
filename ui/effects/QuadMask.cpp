/*
 * Covers a camera's view with four bands around a movable hole. Start finds the camera, places the
 * object, measures the view and builds eight vertices: 0..3 for the outer edge and 4..7 for the
 * hole. Set turns a pixel rectangle into local units and moves the hole's vertices; SetByWorld
 * works out such a rectangle and passes it to Set.
 */
#include "ui/effects/QuadMask.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Screen.h"
#include "ui/util/SceneObjectExtension.h"

namespace OriPlugin {

OriUI::Corners QuadMask::mSides;

const OriUI::Corners& QuadMask::GetWorldCorners(const Engine::Camera& cam, float depth,
                                                const Engine::Transform* relativeTo) {
  const Engine::Transform& eye = *cam.transform();
  if (cam.orthographic) {
    // orthographicSize is half the view's height: size 5 on a 1920 by 1080 screen with a full
    // camera rect gives q = 1.78 and a half width of about 8.9.
    const float s = cam.orthographicSize;
    const float screenAspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    const float q = screenAspect * (cam.rect.width / cam.rect.height);
    const OriUI::Corners local{Engine::Vector3{-q * s, -s, depth}, Engine::Vector3{-q * s, s, depth},
                               Engine::Vector3{q * s, s, depth}, Engine::Vector3{q * s, -s, depth}};
    // Rotation and position alone are applied, so a scale on the camera's object does not stretch
    // the corners.
    for (size_t i = 0; i < local.size(); ++i) mSides[i] = eye.Rotation() * local[i] + eye.Position();
  } else {
    const Engine::Vector2 viewport[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (size_t i = 0; i < mSides.size(); ++i) mSides[i] = cam.ViewportToWorldPoint({viewport[i].x, viewport[i].y, depth});
  }
  if (relativeTo)
    for (Engine::Vector3& p : mSides) p = relativeTo->InverseTransformPoint(p);
  return mSides;
}

void QuadMask::Start() {
  if (!Camera) Camera = GetComponent<Engine::Camera>();
  if (!Camera) {
    Engine::Log::Error("camera not found", this);
    return;
  }
  const float nearClip = Camera->nearClipPlane;
  // The object must move before the corners are measured, because RelativeTo subtracts its world
  // position.
  transform()->SetLocalPosition({0, 0, nearClip});
  const OriUI::Corners corners =
      OriUI::ScreenHole::RelativeTo(GetWorldCorners(*Camera, nearClip, nullptr), transform()->Position());
  OriUI::ScreenHole::Measure(*Camera, corners, cornerScreen, screenRate);

  verts.assign(corners.begin(), corners.end());
  // With both rings equal the bands have no area, so nothing is covered until the first Set.
  verts.insert(verts.end(), corners.begin(), corners.end());  // the hole starts as the whole view
  mesh = std::make_shared<Engine::Mesh>();
  mesh->vertices = verts;
  // The bands between the outer edge 0-1-2-3 and the hole 4-5-6-7: left, top, right, bottom.
  mesh->triangles = {5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2, 7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};
  OriUI::SceneObjectExtension::GetOrAddComponent<Engine::MeshFilter>(*gameObject())->mesh = mesh;
  OriUI::SceneObjectExtension::GetOrAddComponent<Engine::MeshRenderer>(*gameObject())->sharedMaterial = Material;
}

void QuadMask::Set(Engine::Rect screen) {
  // mesh stays null when Start found no camera.
  if (!mesh || !Camera) return;
  rect = OriUI::ScreenHole::Hole(*Camera, screen, Camera->nearClipPlane, cornerScreen, screenRate);
  const OriUI::Corners hole = OriUI::ScreenHole::CornersOf(rect);
  // Vertices 0..3 keep the outer edge from Start.
  for (size_t i = 0; i < hole.size(); ++i) verts[4 + i] = hole[i];
  mesh->vertices = verts;
}

void QuadMask::SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh) {
  if (!Camera) return;
  Set(OriUI::ScreenHole::AroundWorldPoint(*Camera, worldPos, wh));
}

}  // namespace OriPlugin
