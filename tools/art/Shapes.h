#pragma once
// Signed distances in pixels (negative inside) and the coverage they give.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/Mathf.h"
#include "engine/Vector.h"

namespace Art {

using Engine::Vector2;

inline float CircleDistance(Vector2 p, Vector2 centre, float radius) { return Vector2::Distance(p, centre) - radius; }

// A band between two radii.
inline float RingDistance(Vector2 p, Vector2 centre, float inner, float outer) {
  const float r = Vector2::Distance(p, centre);
  return std::max(inner - r, r - outer);
}

// A stroke from a to b with round ends.
inline float SegmentDistance(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
  const Vector2 ab = b - a;
  const float t = Engine::Mathf::Clamp01(Vector2::Dot(p - a, ab) / ab.SqrMagnitude());
  return Vector2::Distance(p, a + ab * t) - halfWidth;
}

// A rectangle with rounded corners, given its centre and half size.
inline float BoxDistance(Vector2 p, Vector2 centre, Vector2 half, float cornerRadius) {
  const float qx = std::abs(p.x - centre.x) - half.x + cornerRadius;
  const float qy = std::abs(p.y - centre.y) - half.y + cornerRadius;
  const float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Magnitude();
  return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
}

// A closed polygon, its corners in order (either way round).
inline float PolygonDistance(Vector2 p, std::span<const Vector2> corners) {
  float nearest = Vector2::Dot(p - corners[0], p - corners[0]);
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vector2 edge = corners[j] - corners[i];
    const Vector2 w = p - corners[i];
    const Vector2 off = w - edge * Engine::Mathf::Clamp01(Vector2::Dot(w, edge) / edge.SqrMagnitude());
    nearest = std::min(nearest, off.SqrMagnitude());
    // Crossings of a ray towards +x decide inside from outside.
    if ((corners[i].y > p.y) != (corners[j].y > p.y) &&
        p.x < corners[i].x + (p.y - corners[i].y) * edge.x / edge.y)
      inside = !inside;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

// A crisp edge: one pixel of anti-aliasing across the outline.
inline float Edge(float distance) { return Engine::Mathf::Clamp01(0.5f - distance); }

// A soft edge for shadows and glows: full inside, fading out over `width` pixels.
inline float Soft(float distance, float width) {
  const float t = Engine::Mathf::Clamp01(1 - distance / width);
  return t * t * (3 - 2 * t);
}

inline float Smoothstep(float from, float to, float v) {
  const float t = Engine::Mathf::InverseLerp(from, to, v);
  return t * t * (3 - 2 * t);
}

}  // namespace Art
