/*
 * Holds a colour as four floats and does its arithmetic channel by channel, alpha included. The
 * operators and FromBytes do not clamp, so a sum can leave 0..1.
 */
#pragma once
// An RGBA colour with float channels in 0..1.
#include "engine/Mathf.h"

namespace Engine {

struct Color {
  // A default colour is opaque black, unlike Clear, whose alpha is 0.
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // From 0..255 channels.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // The float divisor keeps the fraction: 51 gives 0.2, where an integer division would give 0.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  static Color LerpUnclamped(Color x, Color y, float t) {
    return {Mathf::LerpUnclamped(x.r, y.r, t), Mathf::LerpUnclamped(x.g, y.g, t), Mathf::LerpUnclamped(x.b, y.b, t),
            Mathf::LerpUnclamped(x.a, y.a, t)};
  }
  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

  // Multiplying by White leaves x unchanged; alphas of 0.5 and 0.5 give 0.25.
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  // Compares exactly, so colours reached by different arithmetic may differ in the last bit and be
  // unequal.
  friend constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
};

}  // namespace Engine
