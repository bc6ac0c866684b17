#pragma once
// An RGBA image. Pixel (0, 0) is the bottom-left corner and y grows upwards,
// as texture coordinates do; rows are stored bottom row first. Pixels set
// since the last Apply are not yet what is drawn: Apply publishes them.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Color32.h"

namespace Engine {

class Texture2D : public Asset {
 public:
  // Every pixel transparent black. Negative sizes raise std::invalid_argument.
  Texture2D(int width, int height);
  // Takes the pixels, bottom row first; a vector of another size raises
  // std::invalid_argument.
  Texture2D(int width, int height, std::vector<Color32> pixels);

  // Reads an encoded image (PNG and the other formats SDL_image knows);
  // bytes that are not an image raise ResourceError.
  static std::shared_ptr<Texture2D> Decode(std::string_view name, std::string_view bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Outside the image a read gives transparent black and a write does nothing.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);

  // All pixels, bottom row first; a span of another size raises std::invalid_argument.
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  void SetPixels32(std::span<const Color32> pixels);

  // Publishes the pixels set so far; each call counts one more version.
  void Apply() { ++appliedVersion_; }
  uint64_t AppliedVersion() const { return appliedVersion_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_;
  int height_;
  std::vector<Color32> pixels_;
  uint64_t appliedVersion_ = 0;
};

}  // namespace Engine
