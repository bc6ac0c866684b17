#pragma once
// Helpers over the engine's rectangle for layout and hit tests.
#include "engine/Rect.h"
#include "engine/Vector.h"

namespace Engine {

inline Vector2 RectMin(const Rect& r) { return {r.x, r.y}; }
inline Vector2 RectMax(const Rect& r) { return {r.XMax(), r.YMax()}; }
inline Vector2 RectSize(const Rect& r) { return {r.width, r.height}; }
inline Vector2 RectCenter(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
// Half-open on the upper edges, so adjoining rectangles never share a point.
inline bool RectContains(const Rect& r, Vector2 p) { return p.x >= r.x && p.x < r.XMax() && p.y >= r.y && p.y < r.YMax(); }

}  // namespace Engine
