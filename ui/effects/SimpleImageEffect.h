#pragma once
// The base of the mesh effects that reshape a simple image: they take the
// image's six-vertex triangle stream (lower left, upper left, upper right,
// upper right, lower right, lower left) and leave any other stream, a
// sliced or tiled image's, as it was.
#include <vector>

#include "engine/Component.h"
#include "engine/ui/VertexHelper.h"

namespace OriUI {

class SimpleImageEffect : public Engine::Component, public Engine::IMeshModifier {
 public:
  void ModifyMesh(Engine::VertexHelper& vh) final;

  // The vertex list reused between rebuilds.
  std::vector<Engine::UIVertex> list;

 protected:
  // Rewrites the builder from the six vertices in `list`.
  virtual void Reshape(Engine::VertexHelper& vh) = 0;
  // The graphic on the object rebuilds whenever the effect comes or goes.
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }
  void Refresh();
};

}  // namespace OriUI
