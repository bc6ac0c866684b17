/*
 * Rasterises shapes by sampling coverage and paint functions at pixel centres, blending into a
 * float buffer whose colours are already multiplied by alpha. Each fill composites over what
 * earlier fills left, so call order decides what lies on top. Conversion to a texture undoes the
 * multiplication, rounds to bytes and flips the rows.
 */
#include "tools/art/Canvas.h"

#include <cmath>

namespace Art {
namespace {

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Engine::Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), premultiplied_(static_cast<size_t>(width) * static_cast<size_t>(height), Color::Clear()) {}

void Canvas::Fill(const Coverage& shape, const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Vector2 p(x + 0.5f, y + 0.5f);
      const float cover = Engine::Mathf::Clamp01(shape(p));
      if (cover <= 0) continue;
      const Color c = paint(p);
      const float a = c.a * cover;
      Color& dst = premultiplied_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      // Half-covered opaque red over opaque white: a is 0.5, so (0.5, 0, 0, 0.5) plus half the
      // white gives (1, 0.5, 0.5, 1).
      dst = Color(c.r * a, c.g * a, c.b * a, a) + dst * (1 - a);
    }
  }
}

void Canvas::Fill(const Coverage& shape, Color colour) {
  Fill(shape, [colour](Vector2) { return colour; });
}

std::shared_ptr<Engine::Texture2D> Canvas::ToTexture() const {
  auto texture = std::make_shared<Engine::Texture2D>(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color c = premultiplied_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
      // An untouched pixel has zero alpha; the guard avoids dividing by it.
      const float unmultiply = c.a > 0 ? 1 / c.a : 0;
      texture->SetPixel(x, height_ - 1 - y,
                        {Byte(c.r * unmultiply), Byte(c.g * unmultiply), Byte(c.b * unmultiply), Byte(c.a)});
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace Art
