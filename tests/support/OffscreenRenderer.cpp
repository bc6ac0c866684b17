/*
 * Draws engine meshes and widgets into a texture through OpenGL ES 2 and reads single pixels back.
 * The constructor makes the context current and binds the framebuffer, and the other methods rely
 * on both still being in place, so they belong on the constructing thread. DrawMeshes and
 * DrawGraphics turn positions into clip space on the CPU and pass them to Draw, which picks a
 * program and texture and issues one GL call per batch. Clear comes first, since the texture's
 * contents start undefined.
 */
#include "tests/support/OffscreenRenderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Texture2D.h"
#include "engine/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/ShaderCatalog.h"

namespace Gomoku::Test {

namespace {
unsigned Compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(std::string("shader does not compile: ") + log + "\n" + source);
  }
  return shader;
}

unsigned Link(const Engine::ShaderInfo& info) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, Engine::ShaderCatalog::VertexSource()));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, Engine::ShaderCatalog::FragmentSource(info)));
  // Locations take effect only at link time, so they are bound before it; 0, 1 and 2 are the slots
  // Draw fills.
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_uv");
  glBindAttribLocation(program, 2, "a_color");
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("shader " + info.name + " does not link");
  return program;
}

// Null for graphics other than Image and RawImage; Draw then falls back to the material's texture.
const Engine::Texture2D* TextureOf(Engine::Graphic& graphic) {
  if (auto* image = dynamic_cast<Engine::Image*>(&graphic)) return image->MainTexture().get();
  if (auto* raw = dynamic_cast<Engine::RawImage*>(&graphic)) return raw->Texture().get();
  return nullptr;
}
}  // namespace

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  // An extension entry point, so it is looked up at run time; a null pointer ends in the same
  // exception as a missing display.
  auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display = getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
    throw std::runtime_error("no surfaceless EGL display");
  display_ = display;
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  eglChooseConfig(display, configAttributes, &config, 1, &count);
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // With no matching config a null one is passed, which works only where the driver allows
  // contexts without a config. No surface is bound either: drawing goes to the framebuffer object
  // below.
  EGLContext context = eglCreateContext(display, count ? config : nullptr, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
    throw std::runtime_error("no GL ES 2 context");
  context_ = context;

  glGenTextures(1, &colorBuffer_);
  glBindTexture(GL_TEXTURE_2D, colorBuffer_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorBuffer_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the offscreen framebuffer is incomplete");
  glViewport(0, 0, width, height);
}

OffscreenRenderer::~OffscreenRenderer() {
  // GL objects are deleted while the context is still current, as GL calls need one.
  for (auto& [name, program] : programs_) glDeleteProgram(program.id);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colorBuffer_);
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

void OffscreenRenderer::Clear(Engine::Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Links each shader once, on first use, and caches it by name; an id of 0 marks a fresh entry. The
// returned reference stays good as more shaders are added, because map nodes do not move.
// "UI/Default" must be in the catalogue, as it is the last fallback.
const OffscreenRenderer::Program& OffscreenRenderer::ProgramFor(const Engine::Material* material) {
  // A material without a known shader draws as a default widget.
  const Engine::ShaderInfo* info = material && material->shader ? Engine::ShaderCatalog::Find(material->shader->name()) : nullptr;
  if (!info) info = Engine::ShaderCatalog::Find("UI/Default");
  Program& program = programs_[info->name];
  if (!program.id) program = {Link(*info), info};
  return program;
}

// Makes a new GL texture on every call and leaves it bound for the draw; the caller deletes it. A
// null texture becomes one white texel.
unsigned OffscreenRenderer::Upload(const Engine::Texture2D* texture) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  const Engine::Color32 white{255, 255, 255, 255};
  const int w = texture ? texture->Width() : 1, h = texture ? texture->Height() : 1;
  const void* pixels = texture ? static_cast<const void*>(texture->GetPixels32().data()) : &white;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // Nearest filtering keeps texel colours unmixed and needs no mipmaps, unlike GL's default
  // minifying filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

// Draws one batch of triangles whose positions are already in clip space. The vertices must not be
// empty when there are indices, and each index must fit in 16 bits.
void OffscreenRenderer::Draw(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                             const Engine::Material* material, const Engine::Texture2D* texture) {
  if (indices.empty()) return;
  const Program& program = ProgramFor(material);
  glUseProgram(program.id);
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  glUniformMatrix4fv(glGetUniformLocation(program.id, "u_matrix"), 1, GL_FALSE, identity);
  const Engine::Vector2 offset = material ? material->GetTextureOffset("_MainTex") : Engine::Vector2{};
  glUniform2f(glGetUniformLocation(program.id, "u_mainTexOffset"), offset.x, offset.y);
  const Engine::Color tint = material ? material->color : Engine::Color::White();
  glUniform4f(glGetUniformLocation(program.id, "_Color"), tint.r, tint.g, tint.b, tint.a);
  // An explicit texture wins over the material's own; with neither, Upload gives white.
  const GLuint textureId = Upload(texture ? texture : material ? material->mainTexture.get() : nullptr);
  glUniform1i(glGetUniformLocation(program.id, "_MainTex"), 0);

  // Set for every batch, because the state left by the previous one persists. With Alpha, a source
  // alpha of 0.25 keeps three quarters of the colour beneath.
  if (program.info->blend == Engine::ShaderBlend::Alpha) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  // No vertex buffer is bound, so these are addresses in the caller's vector, which GL reads
  // during glDrawElements.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, vertices.front().position);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, vertices.front().uv);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, vertices.front().color);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  std::vector<GLushort> shortIndices(indices.begin(), indices.end());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(shortIndices.size()), GL_UNSIGNED_SHORT, shortIndices.data());
  glDeleteTextures(1, &textureId);
}

void OffscreenRenderer::DrawMeshes(const Engine::Camera& camera) {
  std::vector<Engine::MeshRenderer*> renderers;
  for (const auto& component : Engine::World::Components())
    if (auto* renderer = dynamic_cast<Engine::MeshRenderer*>(component.Get()); renderer && renderer->IsActiveAndEnabled())
      renderers.push_back(renderer);
  // Stable, so renderers of equal sorting order keep the order of World::Components.
  std::stable_sort(renderers.begin(), renderers.end(),
                   [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
  for (Engine::MeshRenderer* renderer : renderers) {
    const auto* filter = renderer->GetComponent<Engine::MeshFilter>();
    if (!filter || !filter->mesh || !filter->mesh->IsValid()) continue;
    const Engine::Mesh& mesh = *filter->mesh;
    std::vector<Vertex> vertices;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      const Engine::Vector3 v = camera.WorldToViewportPoint(renderer->transform()->TransformPoint(mesh.vertices[i]));
      // A mesh may carry fewer uvs or colours than vertices; the rest get (0, 0) and white.
      const Engine::Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Engine::Vector2{};
      const Engine::Color c = i < mesh.colors.size() ? mesh.colors[i] : Engine::Color::White();
      // Viewport coordinates run from 0 to 1 and clip space from -1 to 1, so 0.75 becomes 0.5.
      // With z fixed at 0, draw order alone decides what covers what.
      vertices.push_back({{v.x * 2 - 1, v.y * 2 - 1, 0}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}});
    }
    Draw(vertices, mesh.triangles, renderer->sharedMaterial.get(), nullptr);
  }
}

void OffscreenRenderer::DrawGraphics() {
  const std::vector<Engine::Graphic*> graphics = Engine::Graphic::ActiveGraphics();
  for (Engine::Graphic* graphic : graphics) {
    const Engine::VertexHelper& geometry = graphic->Geometry();
    std::vector<Vertex> vertices;
    for (const Engine::UIVertex& v : geometry.Vertices()) {
      const Engine::Vector3 p = graphic->transform()->TransformPoint(v.position);
      // World positions are taken as pixels, without a camera: on a screen 200 wide, x = 50
      // becomes 50 / 200 * 2 - 1 = -0.5.
      vertices.push_back({{p.x / static_cast<float>(width_) * 2 - 1, p.y / static_cast<float>(height_) * 2 - 1, 0},
                          {v.uv0.x, v.uv0.y},
                          {v.color.r, v.color.g, v.color.b, v.color.a}});
    }
    Draw(vertices, geometry.Indices(), graphic->material().get(), TextureOf(*graphic));
  }
}

// Reads from the framebuffer bound in the constructor, after earlier draws have finished. The four
// RGBA bytes land straight in the Color32, which must be laid out in that order.
Engine::Color32 OffscreenRenderer::Pixel(int x, int y) const {
  Engine::Color32 pixel{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
  return pixel;
}

}  // namespace Gomoku::Test
