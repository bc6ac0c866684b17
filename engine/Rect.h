#pragma once
// An axis-aligned rectangle: (x, y) is its bottom-left corner.
namespace Engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
