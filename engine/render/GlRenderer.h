#pragma once
// Draws a frame's draw list with OpenGL 3.3: one vertex and index upload,
// then one draw call per batch with its shader, texture, viewport, scissor
// and stencil state. Needs a current context (made by the window).
#include <epoxy/gl.h>

#include <vector>

#include "engine/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlTextures.h"

namespace Engine {

class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Clears the framebuffer to the colour and draws the list.
  void Render(const DrawList& list, int width, int height, Color clear = Color::Black());
  // Builds the draw list of the UI object model and renders it.
  void RenderFrame(int width, int height);
  // Renders the frame into an offscreen framebuffer of that size and reads
  // it back, rows from the bottom; independent of the window's own surface,
  // which an offscreen driver does not resize.
  std::vector<Color32> CaptureFrame(int width, int height);

  const DrawList& LastList() const { return list_; }
  GlTextures& Textures() { return textures_; }
  GlShaders& Shaders() { return shaders_; }

 private:
  void DrawBatch(const DrawList& list, const Engine::DrawBatch& batch);
  void ApplyStencil(const Engine::DrawBatch& batch);

  GlShaders shaders_;
  GlTextures textures_;
  DrawList list_;
  void BindCaptureTarget(int width, int height);

  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLuint captureFbo_ = 0, captureColor_ = 0, captureStencil_ = 0;
  int captureWidth_ = 0, captureHeight_ = 0;
};

}  // namespace Engine
