#pragma once
// One frame's drawing as flat lists: vertices in world space, triangle
// indices, the views (projection and viewport) and the batches that share a
// texture, material, clip rectangle and stencil state. A draw joins an
// earlier batch of its states when nothing drawn since overlaps it on the
// screen, so interleaved icons and labels still take two draw calls. Built
// on the CPU without any GPU call; the renderer only uploads and draws it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Matrix4x4.h"
#include "engine/ui/Material.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Texture2D;

struct DrawVertex {
  float x, y, z;
  uint8_t r, g, b, a;
  float u, v;
};

struct DrawView {
  Matrix4x4 viewProjection;
  Rect viewport;  // framebuffer pixels from the bottom-left corner
  bool screen = false;  // the screen's own view: world points are its pixels
};

// A scissor rectangle in framebuffer pixels; off draws everywhere.
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool on = false;
  bool operator==(const ClipRect&) const = default;
  ClipRect Intersect(const ClipRect& other) const;
};

// A draw's extent in framebuffer pixels; draws that only touch do not overlap.
struct DrawBounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const DrawBounds& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  DrawBounds Union(const DrawBounds& other) const;
  static DrawBounds Everywhere() { return {-1e30f, -1e30f, 1e30f, 1e30f}; }
};

enum class StencilStep {
  Test,  // draws where the stencil equals the batch's depth
  Push,  // a shaped mask: raises the stencil from depth to depth + 1 where it has ink
  Pop,   // takes the same shape back down
};

struct DrawBatch {
  std::shared_ptr<Texture2D> texture;  // none draws white
  std::shared_ptr<Material> material;
  int view = 0;
  ClipRect clip;
  int stencilDepth = 0;
  StencilStep stencil = StencilStep::Test;
  bool colorWrite = true;
  DrawBounds bounds;  // of its draws together
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;

  // Whether a draw with these states can join this batch.
  bool SameState(const DrawBatch& other) const;
};

class DrawList {
 public:
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawView> views;
  std::vector<DrawBatch> batches;

  void Clear();
  int DrawCalls() const { return static_cast<int>(batches.size()); }
  // How many different texture, material, clip and stencil states the batches use.
  int DistinctStates() const;
  // The index list of the batch a draw with these states and bounds joins:
  // the latest batch that shares them, unless a draw in a batch since
  // overlaps it or a batch since changes the stencil or view; else a new batch.
  std::vector<uint32_t>& IndicesFor(const DrawBatch& states, const DrawBounds& bounds);
  // Lays the batches' indices out one after the other, in batch order.
  void Finish();

 private:
  static constexpr int kMaxChecks = 2048;  // draws compared for one draw, to bound the cost
  // Per batch, kept between frames for their capacity.
  std::vector<std::vector<uint32_t>> batchIndices_;
  std::vector<std::vector<DrawBounds>> batchDraws_;
};

}  // namespace Engine
