#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context and a
// stencil buffer, sized from a design canvas to fit the desktop. Its
// drawable size is the engine's screen size, kept up to date on resize.
#include <SDL2/SDL.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color32.h"

#include "engine/render/GlRenderer.h"

namespace Engine {

class Window {
 public:
  struct Options {
    std::string title = "Gomoku";
    int designWidth = 1080, designHeight = 1920;
    bool hidden = false;  // offscreen runs and tests
  };

  // Raises std::runtime_error when no window or context can be made. A
  // hidden window falls back to SDL's offscreen driver without a display.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window size that shows a design canvas whole on the desktop: the
  // design size scaled down to 85 % of the usable desktop, never up.
  static SDL_Point FitToDesktop(int designWidth, int designHeight, SDL_Rect desktop);

  // Redraws the immediate interface, draws the UI object model with it and
  // shows it; waits first while two frames are still being drawn.
  void Present();
  // Reads the drawable size again into the engine's screen size.
  void SyncScreenSize();
  // Draws the UI object model offscreen at the drawable size and reads the
  // picture back, rows from the top.
  struct Picture {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
    // x from the left, y from the bottom, as screen points run.
    Color32 At(int x, int y) const { return pixels[static_cast<size_t>((height - 1 - y) * width + x)]; }
    bool SingleColour() const;
  };
  Picture Capture();
  // The frame as a PNG file; false with a log line on failure, and for a
  // picture of one colour (nothing was drawn).
  bool SaveScreenshot(const std::filesystem::path& file);
  void Resize(int width, int height);

  SDL_Window* Handle() const { return window_; }
  GlRenderer& Renderer() { return *renderer_; }
  int DrawableWidth() const { return width_; }
  int DrawableHeight() const { return height_; }

 private:
  bool Open(const Options& options);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  int width_ = 0, height_ = 0;
  std::deque<GLsync> framesInFlight_;
};

}  // namespace Engine
