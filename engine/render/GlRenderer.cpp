/*
 * Uploads a draw list to OpenGL and draws its batches in list order. RenderFrame builds the list
 * and hands it to Render, which clears, uploads once and calls DrawBatch for each batch;
 * CaptureFrame does the same into an offscreen target and reads the pixels back. Render draws into
 * whichever framebuffer is bound. A current GL context is needed from construction to destruction.
 */
#include "engine/render/GlRenderer.h"

#include <cstddef>

#include "engine/render/DrawListBuilder.h"

namespace Engine {

GlRenderer::GlRenderer() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array object records this binding and the attribute layout below, so Render gets
  // both back by binding vao_.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  glEnableVertexAttribArray(GlShaders::kPosition);
  glVertexAttribPointer(GlShaders::kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<void*>(offsetof(DrawVertex, x)));
  glEnableVertexAttribArray(GlShaders::kColor);
  // GL_TRUE turns the bytes 0 to 255 into 0 to 1 for the shader.
  glVertexAttribPointer(GlShaders::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                        reinterpret_cast<void*>(offsetof(DrawVertex, r)));
  glEnableVertexAttribArray(GlShaders::kUv);
  glVertexAttribPointer(GlShaders::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<void*>(offsetof(DrawVertex, u)));
  glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
  // GL ignores the name 0 when deleting, so this also holds when no frame was ever captured.
  glDeleteRenderbuffers(1, &captureStencil_);
  glDeleteRenderbuffers(1, &captureColor_);
  glDeleteFramebuffers(1, &captureFbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlRenderer::RenderFrame(int width, int height) {
  DrawListBuilder::Build(list_, width, height);
  Render(list_, width, height);
}

void GlRenderer::BindCaptureTarget(int width, int height) {
  if (!captureFbo_) {
    glGenFramebuffers(1, &captureFbo_);
    glGenRenderbuffers(1, &captureColor_);
    glGenRenderbuffers(1, &captureStencil_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, captureFbo_);
  // The framebuffer is bound before this return because the caller draws into it either way; only
  // the storage is kept when the size is unchanged.
  if (width == captureWidth_ && height == captureHeight_) return;
  glBindRenderbuffer(GL_RENDERBUFFER, captureColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, captureStencil_);
  // Masks need stencil bits in the offscreen target too.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, captureColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, captureStencil_);
  captureWidth_ = width;
  captureHeight_ = height;
}

std::vector<Color32> GlRenderer::CaptureFrame(int width, int height) {
  std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  // A width or height of 0 returns before any GL call.
  if (pixels.empty()) return pixels;
  BindCaptureTarget(width, height);
  RenderFrame(width, height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL gives the rows from the bottom up, so the first pixel is the bottom-left one.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

void GlRenderer::Render(const DrawList& list, int width, int height, Color clear) {
  glViewport(0, 0, width, height);
  // glClear obeys the scissor, colour mask and stencil mask, so they are opened first; otherwise
  // parts of the last frame could remain.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a depth test, the order of the batches alone decides what lies on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's coverage adds up: 0.5 over an opaque pixel
  // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The test stays on for unmasked draws as well; their depth of 0 equals the cleared stencil.
  glEnable(GL_STENCIL_TEST);
  if (!list.batches.empty()) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // This upload reaches ebo_ only because vao_ is bound, as the index buffer binding belongs to
    // the vertex array.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const Engine::DrawBatch& batch : list.batches) DrawBatch(list, batch);
    glBindVertexArray(0);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  // The last batch may have switched colour writing off, as a Pop does.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  textures_.ReleaseUnused();
}

void GlRenderer::ApplyStencil(const Engine::DrawBatch& batch) {
  const auto depth = static_cast<GLint>(batch.stencilDepth);
  switch (batch.stencil) {
    case StencilStep::Test:
      glStencilFunc(GL_EQUAL, depth, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
    case StencilStep::Push:
      // Only pixels still at depth are raised, so where triangles of the shape overlap the second
      // finds depth + 1 and does not count twice. The Pop works the same way downwards.
      glStencilFunc(GL_EQUAL, depth, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
      break;
    case StencilStep::Pop:
      glStencilFunc(GL_EQUAL, depth + 1, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
      break;
  }
  const GLboolean write = batch.colorWrite ? GL_TRUE : GL_FALSE;
  glColorMask(write, write, write, write);
}

void GlRenderer::DrawBatch(const DrawList& list, const Engine::DrawBatch& batch) {
  if (batch.indexCount == 0) return;
  const DrawView& view = list.views.at(static_cast<size_t>(batch.view));
  glViewport(static_cast<GLint>(view.viewport.x), static_cast<GLint>(view.viewport.y),
             static_cast<GLsizei>(view.viewport.width), static_cast<GLsizei>(view.viewport.height));
  if (batch.clip.on) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height);
  } else {
    // The scissor of the batch before would otherwise still apply.
    glDisable(GL_SCISSOR_TEST);
  }
  ApplyStencil(batch);
  const Material* material = batch.material.get();
  const GLuint program = shaders_.Program(material && material->shader ? material->shader->name() : "UI/Default");
  glUseProgram(program);
  const GlShaders::Places& at = shaders_.PlacesOf(program);
  // GL_TRUE transposes, since the matrix is stored row by row and GL expects columns.
  glUniformMatrix4fv(at.matrix, 1, GL_TRUE, &view.viewProjection.m[0][0]);
  const Color tint = material ? material->color : Color::White();
  glUniform4f(at.color, tint.r, tint.g, tint.b, tint.a);
  const Vector2 offset = material ? material->GetTextureOffset("_MainTex") : Vector2::Zero();
  glUniform2f(at.textureOffset, offset.x, offset.y);
  // Ordinary draws pass 0, so only the two mask steps set a threshold on alpha.
  glUniform1f(at.alphaClip, batch.stencil == StencilStep::Test ? 0.0f : 0.01f);
  glUniform1i(at.texture, 0);
  textures_.Bind(batch.texture);
  // The offset is in bytes: a first index of 6 starts at 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(batch.firstIndex) * sizeof(uint32_t)));
}

}  // namespace Engine
