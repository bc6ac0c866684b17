#pragma once
// Real drawing for the tests: a Mesa software GL context without a window
// (EGL, surfaceless), a framebuffer the size of the screen, and the
// catalogue's shaders compiled as the renderer compiles them. It draws the
// mesh renderers seen through a camera and the widgets over the screen, then
// reads pixels back (origin at the lower left, as the screen's).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Color32.h"

namespace Engine {
class Camera;
class Graphic;
class Material;
class Texture2D;
struct ShaderInfo;
}  // namespace Engine

namespace Gomoku::Test {

class OffscreenRenderer {
 public:
  // std::runtime_error when no GL context can be made.
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  void Clear(Engine::Color color);
  // Every active mesh renderer with a mesh, by sorting order, through the camera.
  void DrawMeshes(const Engine::Camera& camera);
  // Every active graphic, in the order they were enabled, over the screen
  // (world units are screen pixels).
  void DrawGraphics();

  Engine::Color32 Pixel(int x, int y) const;

 private:
  struct Vertex {
    float position[3];  // clip space
    float uv[2];
    float color[4];
  };
  struct Program {
    unsigned id = 0;
    const Engine::ShaderInfo* info = nullptr;
  };

  const Program& ProgramFor(const Engine::Material* material);
  void Draw(const std::vector<Vertex>& vertices, const std::vector<int>& indices, const Engine::Material* material,
            const Engine::Texture2D* texture);
  unsigned Upload(const Engine::Texture2D* texture);

  int width_;
  int height_;
  void* display_ = nullptr;
  void* context_ = nullptr;
  unsigned framebuffer_ = 0;
  unsigned colorBuffer_ = 0;
  std::map<std::string, Program> programs_;
};

}  // namespace Gomoku::Test
