#include "engine/sdl/Window.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

SDL_Point Window::FitToDesktop(int designWidth, int designHeight, SDL_Rect desktop) {
  const double scale = std::min({1.0, 0.85 * desktop.w / designWidth, 0.85 * desktop.h / designHeight});
  return {std::max(1, static_cast<int>(designWidth * scale)), std::max(1, static_cast<int>(designHeight * scale))};
}

Window::Window(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("SDL video");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Rect desktop{0, 0, 1920, 1080};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0) desktop = {0, 0, 1920, 1080};
  const SDL_Point size = FitToDesktop(options.designWidth, options.designHeight, desktop);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw SdlFailure("SDL window");
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw SdlFailure("OpenGL 3.3 context");
  }
  SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
  renderer_ = std::make_unique<GlRenderer>();
  SyncScreenSize();
}

Window::~Window() {
  renderer_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SyncScreenSize() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  Screen::SetResolution(width_, height_);
}

void Window::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  SyncScreenSize();
}

void Window::Present() {
  renderer_->RenderFrame(width_, height_);
  SDL_GL_SwapWindow(window_);
}

// The back buffer holds the last frame until the next one is drawn.
bool Window::SaveScreenshot(const std::filesystem::path& file) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  renderer_->RenderFrame(width_, height_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    auto* to = static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch);
    const unsigned char* from = pixels.data() + static_cast<size_t>(height_ - 1 - y) * row;
    for (size_t x = 0; x < row; x += 4) {
      std::copy(from + x, from + x + 3, to + x);
      to[x + 3] = 255;
    }
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Log::Error("cannot write the screenshot " + file.string() + ": " + IMG_GetError());
  return saved;
}

}  // namespace Engine
