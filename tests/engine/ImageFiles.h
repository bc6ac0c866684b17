#pragma once
// Encodes small images for the texture tests.
#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Color32.h"

namespace Engine::Testing {

// A PNG of the given rows, top row first as image files hold them; with
// alpha false the file has no alpha channel.
inline std::string EncodePng(int width, const std::vector<Color32>& topRowFirst, bool alpha = true) {
  const int height = static_cast<int>(topRowFirst.size()) / width;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, alpha ? 32 : 24,
                                                        alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (!surface) throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const Color32 c = topRowFirst[static_cast<size_t>(y * width + x)];
      const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
      std::copy(bytes, bytes + (alpha ? 4 : 3), row + x * (alpha ? 4 : 3));
    }
  }
  std::vector<char> buffer(1 << 16);
  SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  const bool saved = IMG_SavePNG_RW(surface, out, 0) == 0;
  const auto size = SDL_RWtell(out);
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error(IMG_GetError());
  return std::string(buffer.data(), static_cast<size_t>(size));
}

}  // namespace Engine::Testing
