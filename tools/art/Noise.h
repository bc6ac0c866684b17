#pragma once
// Smooth value noise for the wood: the same seed always draws the same board.
#include <cmath>
#include <cstdint>

namespace Art {

inline float Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffffu) / static_cast<float>(0xffffff);
}

// 0..1, continuous, one random value per integer lattice point.
inline float ValueNoise(float x, float y, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  auto fade = [](float t) { return t * t * (3 - 2 * t); };
  const float fx = fade(x - static_cast<float>(ix));
  const float fy = fade(y - static_cast<float>(iy));
  const float top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * fx;
  const float bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * fx;
  return top + (bottom - top) * fy;
}

// Octaves of value noise, 0..1.
inline float Fractal(float x, float y, uint32_t seed, int octaves) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + static_cast<uint32_t>(i)) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    weight *= 0.5f;
  }
  return sum / total;
}

}  // namespace Art
