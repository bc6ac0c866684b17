#pragma once
// An RGBA pixel with 8-bit channels, as textures store them.
#include <cstdint>

namespace Engine {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace Engine
