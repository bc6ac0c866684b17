#pragma once
// A float RGBA drawing surface in image coordinates: (0, 0) is the top-left
// corner of the top-left pixel, y grows downwards and pixel centres sit at
// half-integers, so a shape's edge at x = 40 falls between columns 39 and 40.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Texture2D.h"
#include "engine/Vector.h"

namespace Art {

using Engine::Color;
using Engine::Vector2;

// How much of the pixel centred at a point a shape covers, 0..1.
using Coverage = std::function<float(Vector2)>;
// The colour a shape lays at a point (straight, not premultiplied, alpha).
using Paint = std::function<Color(Vector2)>;

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vector2 Centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

  // Lays the paint over what is there, weighted by the shape's coverage.
  void Fill(const Coverage& shape, const Paint& paint);
  void Fill(const Coverage& shape, Color colour);

  // The pixels as a texture keeps them: bottom row first, 8-bit channels.
  std::shared_ptr<Engine::Texture2D> ToTexture() const;

 private:
  int width_;
  int height_;
  std::vector<Color> premultiplied_;  // top row first
};

}  // namespace Art
