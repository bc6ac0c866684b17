/*
 * Owns the SDL window, its GL context and the renderer, and takes each frame from the interface's
 * redraw to the buffer swap. The constructor calls Open, and for a hidden window may call it once
 * more on the offscreen driver. Present draws and swaps while limiting the frames in flight;
 * Capture renders the frame again to read its pixels, and SaveScreenshot writes them as a PNG.
 * width_ and height_ hold the drawable size in pixels, which SyncScreenSize refreshes and passes
 * to Screen.
 */
#include "engine/sdl/Window.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
// Reads SDL's last error, so call it before another SDL call can replace the message.
std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

constexpr const char* kOffscreen = "offscreen";
constexpr size_t kMaxFramesInFlight = 2;
constexpr GLuint64 kFrameWaitNs = 1'000'000'000;

bool OnOffscreenDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) == kOffscreen;
}
}  // namespace

// Takes the smallest of the three scales, so the window keeps its proportions, fits in 85% of the
// desktop and is not enlarged. A 1000 by 1000 design on a 2000 by 800 desktop has the scales 1,
// 1.7 and 0.68, and becomes 680 by 680. Each side is at least 1.
SDL_Point Window::FitToDesktop(int designWidth, int designHeight, SDL_Rect desktop) {
  const double scale = std::min({1.0, 0.85 * desktop.w / designWidth, 0.85 * desktop.h / designHeight});
  return {std::max(1, static_cast<int>(designWidth * scale)), std::max(1, static_cast<int>(designHeight * scale))};
}

// A hidden window that the display's driver cannot give a GL context (no
// display, or SDL's "dummy" driver in CI) is made on the offscreen driver,
// which draws through EGL.
Window::Window(const Options& options) {
  if (Open(options)) return;
  // A window meant to be seen fails here instead of turning into an offscreen one.
  if (!options.hidden || OnOffscreenDriver()) throw SdlFailure("OpenGL 3.3 window");
  Log::Info("no display for an OpenGL window (" + std::string(SDL_GetError()) + "): drawing offscreen");
  // The override priority makes the hint win over a driver set in the environment. The failed Open
  // has released the video subsystem, so the next one can start it with this driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreen, SDL_HINT_OVERRIDE);
  if (!Open(options)) throw SdlFailure("OpenGL 3.3 offscreen window");
}

bool Window::Open(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // SDL applies these attributes to windows and contexts made afterwards, so they come before
  // SDL_CreateWindow.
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
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  // Undoes this attempt and leaves window_ null, so that the constructor can call Open again.
  if (!context_) {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
  // The renderer makes GL objects at once, so it needs the context that SDL_GL_CreateContext has
  // just made current.
  renderer_ = std::make_unique<GlRenderer>();
  SyncScreenSize();
  return true;
}

Window::~Window() {
  // Fences and renderer go first, since deleting GL objects needs the context; the context goes
  // before its window.
  for (GLsync fence : framesInFlight_) glDeleteSync(fence);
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

// Offscreen and software drivers do not hold the game back at the swap:
// without a bound, frames queue up in the driver and its memory grows.
void Window::Present() {
  // Waits for the oldest frame for up to one second and then forgets it whatever the result, so a
  // stuck driver slows the game but does not hang it here. The flush bit sends the fence to the
  // GPU, without which the wait might not end before its limit.
  while (framesInFlight_.size() >= kMaxFramesInFlight) {
    glClientWaitSync(framesInFlight_.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNs);
    glDeleteSync(framesInFlight_.front());
    framesInFlight_.pop_front();
  }
  // Comes before the renderer, so that the interface is up to date when the frame is drawn.
  GUI::Redraw();
  renderer_->RenderFrame(width_, height_);
  SDL_GL_SwapWindow(window_);
  framesInFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
}

// An empty picture counts as one colour: all_of is true for no pixels and front() is not called.
bool Window::Picture::SingleColour() const {
  return std::all_of(pixels.begin(), pixels.end(), [&](const Color32& p) { return p == pixels.front(); });
}

Window::Picture Window::Capture() {
  Picture picture{width_, height_, std::vector<Color32>(static_cast<size_t>(width_) * static_cast<size_t>(height_))};
  // These rows start at the bottom and the picture's at the top: with a height of 4, row 0 is
  // copied to row 3.
  const std::vector<Color32> bottomUp = renderer_->CaptureFrame(width_, height_);
  for (int y = 0; y < height_; ++y)
    std::copy_n(bottomUp.begin() + static_cast<ptrdiff_t>(y) * width_, width_,
                picture.pixels.begin() + static_cast<ptrdiff_t>(height_ - 1 - y) * width_);
  // Makes the picture opaque whatever alpha blending left behind. SingleColour therefore compares
  // red, green and blue alone for a captured picture.
  for (Color32& p : picture.pixels) p.a = 255;
  return picture;
}

bool Window::SaveScreenshot(const std::filesystem::path& file) {
  const Picture picture = Capture();
  if (picture.pixels.empty() || picture.SingleColour()) {
    Log::Error("the screenshot " + file.string() + " would be blank: nothing was drawn");
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  // Copied row by row, as the surface's pitch may be larger than the 4 bytes per pixel of a row.
  for (int y = 0; y < height_; ++y)
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch),
                picture.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width_), static_cast<size_t>(width_) * 4);
  // With ec the call does not throw; a folder that could not be made shows up as a failed save
  // below, which is logged.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Log::Error("cannot write the screenshot " + file.string() + ": " + IMG_GetError());
  return saved;
}

}  // namespace Engine
