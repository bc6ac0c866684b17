/*
 * Holds a pixel image in memory and fills it from encoded files through SDL_image. Decode turns
 * the bytes into an RGBA surface with DecodeRgba, copies its rows in reverse order and publishes
 * them with Apply. The pixel vector keeps width times height entries throughout, which the index
 * arithmetic relies on.
 */
#include "engine/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/ResourceError.h"

namespace Engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface DecodeRgba(std::string_view name, std::string_view bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the source, on failure too. The source reads the caller's bytes in
  // place, so they must stay alive until decoding ends.
  Surface decoded(source ? IMG_Load_RW(source, 1) : nullptr);
  if (!decoded) throw ResourceError("image '" + std::string(name) + "' cannot be decoded: " + IMG_GetError());
  // Whatever the file's layout (palette, RGB, 16 bit), hand on 8-bit RGBA.
  Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) throw ResourceError("image '" + std::string(name) + "' cannot be converted: " + SDL_GetError());
  return rgba;
}

}  // namespace

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("texture size must not be negative");
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels) : width_(width), height_(height) {
  // Must precede the size comparison: cast to size_t, -1 times -1 wraps round to 1 and would match
  // a single pixel.
  if (width < 0 || height < 0) throw std::invalid_argument("texture size must not be negative");
  if (pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    throw std::invalid_argument("pixel count does not match the texture size");
  pixels_ = std::move(pixels);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view name, std::string_view bytes) {
  const Surface surface = DecodeRgba(name, bytes);
  auto texture = std::make_shared<Texture2D>(surface->w, surface->h);
  texture->SetName(name);
  const auto* rows = static_cast<const uint8_t*>(surface->pixels);
  const size_t rowBytes = static_cast<size_t>(surface->w) * sizeof(Color32);
  // With 3 rows, y = 0 takes file row 2 and y = 2 takes row 0. Source rows are stepped by the
  // pitch, which may include padding, while only rowBytes are copied.
  for (int y = 0; y < surface->h; ++y) {
    // Image files list the top row first; the texture keeps the bottom row first.
    const uint8_t* row = rows + static_cast<size_t>(surface->h - 1 - y) * static_cast<size_t>(surface->pitch);
    std::memcpy(&texture->pixels_[texture->Index(0, y)], row, rowBytes);
  }
  // A decoded texture therefore starts at version 1, a constructed one at 0.
  texture->Apply();
  return texture;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  return Inside(x, y) ? pixels_[Index(x, y)] : Color32{};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (Inside(x, y)) pixels_[Index(x, y)] = color;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  // Keeps the vector as long as the image, so Index stays within it for each pixel Inside accepts.
  if (pixels.size() != pixels_.size()) throw std::invalid_argument("pixel count does not match the texture size");
  pixels_.assign(pixels.begin(), pixels.end());
}

}  // namespace Engine
