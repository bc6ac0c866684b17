/*
 * Collects vertices and the triangle indices that refer to them, and converts between that form
 * and a flat stream of triangle corners.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>

namespace Engine {

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color color, Vector2 uv) { vertices_.push_back({position, color, uv}); }

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int count = CurrentVertCount();
  // All three are checked before any is stored, so a throw leaves the indices unchanged.
  for (int i : {a, b, c})
    if (i < 0 || i >= count) throw std::out_of_range("triangle index outside the vertices");
  indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  const int start = CurrentVertCount();
  for (const UIVertex& v : quad) AddVert(v);
  // The triangles share the diagonal: starting at vertex 4 they are 4 5 6 and 6 7 4.
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int i : indices_) stream.push_back(vertices_[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  for (const UIVertex& v : stream) {
    // The index is taken before the vertex is added, so it names that vertex. This appends; call
    // Clear first to replace the geometry.
    indices_.push_back(CurrentVertCount());
    vertices_.push_back(v);
  }
}

}  // namespace Engine
