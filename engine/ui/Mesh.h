#pragma once
// Meshes drawn outside the widget toolkit: a mesh, the filter that holds it
// and the renderer that draws it with a material in a sorting order.
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/Material.h"

namespace Engine {

class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle
  std::vector<Color> colors;
  std::vector<Vector2> uv;

  void Clear();
  // Whether every triangle index names a vertex and the per-vertex lists fit.
  bool IsValid() const;
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

// The base of renderers outside the widget toolkit.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  std::shared_ptr<Material> sharedMaterial;
  // Drawn through the static batch of an ancestor (see StaticBatching.h).
  bool isPartOfStaticBatch = false;

  // The renderer's own material: on first use a copy of the shared one, which
  // then becomes the shared material too, so changes stay on this renderer.
  std::shared_ptr<Material> material();

 private:
  std::shared_ptr<Material> own_;
};

class MeshRenderer : public Renderer {};

class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;
};

}  // namespace Engine
