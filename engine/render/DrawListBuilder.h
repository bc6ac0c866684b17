#pragma once
// Walks the UI object model into a draw list, as a player expects to see it:
// cameras by depth with their canvases and mesh renderers by sorting order,
// then the canvases over the screen by sorting order; inside a canvas the
// graphics in hierarchy order with the canvas groups' alpha. A mask over a
// plain axis-aligned rectangle clips by scissor; any other mask (a sprite's
// shape) goes through the stencil buffer. Nested canvases that override the
// sorting draw in their own place. The immediate interface's last pass
// comes over everything.
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class Renderer;
class Transform;

class DrawListBuilder {
 public:
  // For a framebuffer of this size (the screen's, as a rule).
  static void Build(DrawList& list, int width, int height);

 private:
  struct Scope {
    int view;
    float alpha;
    ClipRect clip;
    int stencilDepth;
  };

  explicit DrawListBuilder(DrawList& list, int width, int height) : list_(list), width_(width), height_(height) {}
  int AddView(const Camera* camera);
  void DrawCanvas(Canvas& canvas, int view);
  void DrawNode(const Transform& node, const Canvas& canvas, Scope scope);
  void DrawMasked(const Transform& node, const Canvas& canvas, Graphic* graphic, bool showGraphic, Scope scope);
  void DrawChildren(const Transform& node, const Canvas& canvas, const Scope& scope);
  void Emit(Graphic& graphic, const Scope& scope, StencilStep step = StencilStep::Test, bool colorWrite = true);
  void EmitMesh(const Renderer& renderer, int view);
  DrawBounds BoundsFrom(uint32_t first, int view) const;
  ClipRect ScreenClip(const Transform& node, const Scope& scope) const;

  DrawList& list_;
  int width_, height_;
};

}  // namespace Engine
