#include "engine/render/DrawList.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace Engine {

ClipRect ClipRect::Intersect(const ClipRect& other) const {
  if (!on) return other;
  if (!other.on) return *this;
  const int x0 = std::max(x, other.x), y0 = std::max(y, other.y);
  const int x1 = std::min(x + width, other.x + other.width), y1 = std::min(y + height, other.y + other.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

bool DrawBatch::SameState(const DrawBatch& other) const {
  return texture == other.texture && material == other.material && view == other.view && clip == other.clip &&
         stencilDepth == other.stencilDepth && stencil == StencilStep::Test && other.stencil == StencilStep::Test &&
         colorWrite == other.colorWrite;
}

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  views.clear();
  batches.clear();
}

int DrawList::DistinctStates() const {
  std::set<std::tuple<const void*, const void*, int, int, int, int, int, int, int>> states;
  for (const DrawBatch& b : batches)
    states.emplace(b.texture.get(), b.material.get(), b.view, b.clip.on ? b.clip.x : -1, b.clip.y, b.clip.width,
                   b.clip.height, b.stencilDepth, static_cast<int>(b.stencil));
  return static_cast<int>(states.size());
}

DrawBatch& DrawList::BatchFor(const DrawBatch& states) {
  if (!batches.empty() && batches.back().SameState(states)) return batches.back();
  DrawBatch& batch = batches.emplace_back(states);
  batch.firstIndex = static_cast<uint32_t>(indices.size());
  batch.indexCount = 0;
  return batch;
}

}  // namespace Engine
