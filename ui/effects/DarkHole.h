#pragma once
// The guides' dark screen: a mesh just in front of a camera, dimmed to
// Alpha, with a rectangular hole left clear around what the guide points
// at. Its mesh (12 vertices: the view's corners 0..3 and the hole's corners
// twice, 4..7 and 8..11) comes with its template.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Vector.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Mesh.h"

namespace Game {

class DarkHole : public Engine::Component {
 public:
  static constexpr int kVertexCount = 12;

  static inline Engine::Ref<DarkHole> ins;  // the last one created

  Engine::Ref<Engine::Camera> cam;
  float Alpha = 0.5f;  // opacity of the mask

  Engine::Rect rect;  // the hole in local units
  std::shared_ptr<Engine::Mesh> mesh;
  std::vector<Engine::Vector3> verts;
  Engine::Vector2 cornerScreen;
  float screenRate = 0;

  void Set(Engine::Rect screen);
  void SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh);

 protected:
  void Awake() override { ins = this; }
  void Start() override { SetUp(); }

 private:
  // Places the mask, measures the view and opens the hole over all of it;
  // false when it cannot work (no camera, no fitting mesh).
  bool SetUp();
  void WriteHole(Engine::Rect hole);
  float Depth() const { return cam->nearClipPlane + 1; }
};

}  // namespace Game
