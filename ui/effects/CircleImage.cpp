/*
 * Builds a disc, sector or ring mesh from the public settings and uses the same geometry for hit
 * tests. BuildShape computes it without changing the image; OnPopulateMesh hands it over and notes
 * the settings used, and Update asks for a new mesh when they have changed since.
 * IsRaycastLocationValid builds the shape anew, so it follows the current settings even before a
 * redraw.
 */
#include "ui/effects/CircleImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace OriUI {

namespace {
constexpr float kFullTurn = 6.2831855f;

struct UvMap {
  Engine::Vector2 centre;
  Engine::Vector2 scale;
  Engine::Vector2 At(Engine::Vector2 p) const { return {p.x * scale.x + centre.x, p.y * scale.y + centre.y}; }
};

// The local origin maps to the middle of the uv rectangle, and the full width or height to its
// whole span; a zero size gives scale 0 instead of a division by zero.
UvMap MapUv(Engine::Vector4 uv, float width, float height) {
  return {{(uv.x + uv.z) / 2, (uv.y + uv.w) / 2},
          {width != 0 ? (uv.z - uv.x) / width : 0, height != 0 ? (uv.w - uv.y) / height : 0}};
}

float Cross(Engine::Vector2 o, Engine::Vector2 a, Engine::Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Inside or on the edges of the triangle, whichever way it winds.
bool InTriangle(Engine::Vector2 p, Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c) {
  constexpr float kOnEdge = 1e-3f;
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool hasNegative = d1 < -kOnEdge || d2 < -kOnEdge || d3 < -kOnEdge;
  const bool hasPositive = d1 > kOnEdge || d2 > kOnEdge || d3 > kOnEdge;
  return !(hasNegative && hasPositive);
}
}  // namespace

CircleImage::Shape CircleImage::BuildShape() const {
  Shape shape;
  const Engine::RectTransform* rt = rectTransform();
  if (!rt) return shape;
  const Engine::Rect r = rt->rect();
  // A width of 100 with pivot 0.5 gives radius 50.
  const float outer = r.width * rt->Pivot().x;
  const float inner = outer - thickness;
  // n counts edge points and is rounded down: 0.5 of 20 segments gives 10 points, 0.33 gives 6.
  const int n = static_cast<int>(fillPercent * static_cast<float>(segements));
  const float step = kFullTurn / static_cast<float>(segements);
  const UvMap uv = MapUv(OuterUV(), r.width, r.height);
  const Engine::Color tint = color();
  auto add = [&](float radius, int k, std::vector<Engine::Vector3>& edge) {
    const float angle = static_cast<float>(k) * step;
    const Engine::Vector3 p{radius * std::cos(angle), radius * std::sin(angle), 0};
    edge.push_back(p);
    shape.mesh.AddVert(p, tint, uv.At(Engine::Vector2(p)));
  };
  // A closing triangle needs at least one point on the edge.
  const bool closed = fillPercent == 1 && n >= 1;
  Engine::VertexHelper& vh = shape.mesh;
  if (fill) {
    vh.AddVert({0, 0, 0}, tint, uv.At({0, 0}));
    for (int k = 0; k < n; ++k) add(outer, k, shape.outer);
    // Vertex 0 is the centre, so edge point k is vertex k + 1.
    for (int k = 1; k < n; ++k) vh.AddTriangle(k, 0, k + 1);
    if (closed) vh.AddTriangle(n, 0, 1);
    return shape;
  }
  // Inner points get even numbers and outer ones odd: point k is 2k and 2k + 1, which the
  // triangles below rely on.
  for (int k = 0; k < n; ++k) {
    add(inner, k, shape.inner);
    add(outer, k, shape.outer);
  }
  for (int j = 0; j + 1 < n; ++j) {
    vh.AddTriangle(2 * j + 1, 2 * j, 2 * j + 3);
    vh.AddTriangle(2 * j, 2 * j + 2, 2 * j + 3);
  }
  if (closed) {
    // With n = 20 the last pair, 38 and 39, joins the first, 0 and 1.
    vh.AddTriangle(2 * n - 1, 2 * n - 2, 1);
    vh.AddTriangle(2 * n - 2, 0, 1);
  }
  return shape;
}

void CircleImage::OnPopulateMesh(Engine::VertexHelper& vh) {
  Shape shape = BuildShape();
  vh = std::move(shape.mesh);
  innerVertices = std::move(shape.inner);
  outterVertices = std::move(shape.outer);
  built_ = Current();
}

// A tap counts where a triangle of the current shape is drawn: inside the
// sector's fan down to its centre, never in the gap a partial ring leaves.
bool CircleImage::IsRaycastLocationValid(Engine::Vector2 screen, const Engine::Camera* eventCamera) const {
  if (!sprite()) return true;
  const Engine::RectTransform* rt = rectTransform();
  Engine::Vector2 local;
  if (!rt || !rt->ScreenPointToLocalPointInRectangle(screen, eventCamera, local)) return false;
  const Shape shape = BuildShape();
  const auto& v = shape.mesh.Vertices();
  const auto& idx = shape.mesh.Indices();
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const auto corner = [&](size_t i) { return Engine::Vector2(v[idx[t + i]].position); };
    if (InTriangle(local, corner(0), corner(1), corner(2))) return true;
  }
  return false;
}

void CircleImage::Update() {
  if (const Engine::RectTransform* rt = rectTransform())
    thickness = std::max(0.0f, std::min(thickness, rt->rect().width / 2));
  // The settings are public fields without setters, so a change shows only by comparing them with
  // the last build.
  if (Current() != built_) SetVerticesDirty();
}

}  // namespace OriUI
