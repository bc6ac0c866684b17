/*
 * Sorts draws into batches and turns them into one index array. A frame runs Clear, then
 * IndicesFor for each draw, with the caller appending its indices to the returned list, then
 * Finish. Entries at the same position in batches, batchIndices_ and batchDraws_ belong together.
 */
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
  // Rectangles that do not meet give a size of 0 with the clip still on, so nothing shows; with it
  // off, everything would.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

DrawBounds DrawBounds::Union(const DrawBounds& other) const {
  return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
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
  // The inner lists are emptied but kept, so the outer vectors can be longer than batches.
  for (auto& list : batchIndices_) list.clear();
  for (auto& draws : batchDraws_) draws.clear();
}

int DrawList::DistinctStates() const {
  std::set<std::tuple<const void*, const void*, int, int, int, int, int, int, int>> states;
  for (const DrawBatch& b : batches)
    states.emplace(b.texture.get(), b.material.get(), b.view, b.clip.on ? b.clip.x : -1, b.clip.y, b.clip.width,
                   b.clip.height, b.stencilDepth, static_cast<int>(b.stencil));
  return static_cast<int>(states.size());
}

// The batches since the one joined are drawn after the draw: none of their
// draws may overlap it. A batch's whole extent rules most of them out at once.
std::vector<uint32_t>& DrawList::IndicesFor(const DrawBatch& states, const DrawBounds& bounds) {
  int checks = 0;
  for (size_t i = batches.size(); i-- > 0;) {
    DrawBatch& batch = batches[i];
    if (batch.SameState(states)) {
      batch.bounds = batch.bounds.Union(bounds);
      batchDraws_[i].push_back(bounds);
      return batchIndices_[i];
    }
    // No draw may move across a Push or Pop, since it would then be tested against other stencil
    // contents.
    if (batch.stencil != StencilStep::Test || states.stencil != StencilStep::Test || batch.view != states.view) break;
    if (!batch.bounds.Overlaps(bounds)) continue;
    const std::vector<DrawBounds>& draws = batchDraws_[i];
    // The count runs on over all batches compared for this draw. Past the limit a new batch is
    // opened, which costs a draw call but keeps the order right.
    checks += static_cast<int>(draws.size());
    if (checks > kMaxChecks ||
        std::any_of(draws.begin(), draws.end(), [&](const DrawBounds& d) { return d.Overlaps(bounds); }))
      break;
  }
  DrawBatch& batch = batches.emplace_back(states);
  batch.bounds = bounds;
  if (batchIndices_.size() < batches.size()) {
    batchIndices_.resize(batches.size());
    batchDraws_.resize(batches.size());
  }
  batchDraws_[batches.size() - 1].push_back(bounds);
  // The reference holds only until a later call grows batchIndices_, so the caller fills it at
  // once.
  return batchIndices_[batches.size() - 1];
}

void DrawList::Finish() {
  indices.clear();
  for (size_t i = 0; i < batches.size(); ++i) {
    const std::vector<uint32_t>& own = batchIndices_[i];
    // Lists of 6 and 12 indices start at 0 and 6.
    batches[i].firstIndex = static_cast<uint32_t>(indices.size());
    batches[i].indexCount = static_cast<uint32_t>(own.size());
    indices.insert(indices.end(), own.begin(), own.end());
  }
}

}  // namespace Engine
