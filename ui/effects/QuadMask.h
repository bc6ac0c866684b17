#pragma once
// A mesh just in front of a camera that covers the whole view but for a
// rectangular hole, placed in screen pixels or around a world point. It is
// meant to sit under its camera in the scene.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"
#include "ui/effects/ScreenHole.h"

namespace OriPlugin {

class QuadMask : public Engine::Component {
 public:
  Engine::Ref<Engine::Camera> Camera;  // else the camera on its own object
  std::shared_ptr<Engine::Material> Material;

  Engine::Rect rect;  // the hole in local units
  std::shared_ptr<Engine::Mesh> mesh;
  std::vector<Engine::Vector3> verts;
  Engine::Vector2 cornerScreen;
  float screenRate = 0;

  // The hole at a screen rectangle in pixels (origin at the lower left).
  void Set(Engine::Rect screen);
  // A hole of wh pixels centred on the screen point of a world point.
  void SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh);

  // The view's corners at a depth (lower left, upper left, upper right,
  // lower right), in relativeTo's local units when given. The result is
  // shared and overwritten by the next call.
  static const OriUI::Corners& GetWorldCorners(const Engine::Camera& cam, float depth,
                                               const Engine::Transform* relativeTo);

 protected:
  void Start() override;

 private:
  static OriUI::Corners mSides;
};

}  // namespace OriPlugin
