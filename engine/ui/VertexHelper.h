#pragma once
// The vertex builder a graphic fills when it rebuilds its geometry, and the
// interface of mesh modifiers that rewrite the built stream before drawing.
#include <array>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector.h"

namespace Engine {

struct UIVertex {
  Vector3 position;
  Color color = Color::White();
  Vector2 uv0;
};

class VertexHelper {
 public:
  void Clear();
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

  void AddVert(Vector3 position, Color color, Vector2 uv);
  void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
  void AddTriangle(int a, int b, int c);
  // Four corners clockwise from the lower left, as two triangles.
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

  void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = vertices_.at(index); }
  void SetUIVertex(const UIVertex& vertex, int index) { vertices_.at(index) = vertex; }

  // The stream as one vertex per triangle corner, and back from such a stream.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

// A component that rewrites a graphic's geometry after the graphic built it.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace Engine
