#pragma once
// One frame's drawing as flat lists: vertices in world space, triangle
// indices, the views (projection and viewport) and the batches that share a
// texture, material, clip rectangle and stencil state. Built on the CPU
// without any GPU call; the renderer only uploads and draws it.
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
};

// A scissor rectangle in framebuffer pixels; off draws everywhere.
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool on = false;
  bool operator==(const ClipRect&) const = default;
  ClipRect Intersect(const ClipRect& other) const;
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
  // Opens a batch with these states, or continues the last one when it shares them.
  DrawBatch& BatchFor(const DrawBatch& states);
};

}  // namespace Engine
