/*
 * Plain value types whose components start at zero. Operators and static functions return new
 * values; only Normalize and the compound assignments change a vector in place. Normalizing and
 * interpolating follow the same pattern in all three sizes, with the length threshold and the
 * scalar work taken from Mathf. A Vector2 becomes a Vector3 implicitly with z 0, while the way
 * back drops z and has to be written out.
 */
#pragma once
// Two-, three- and four-component float vectors. Lerp clamps t to 0..1;
// normalizing a (near) zero vector gives the zero vector.
#include <cmath>

#include "engine/Mathf.h"

namespace Engine {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root, which is enough for comparing lengths as long as the other side is
  // squared too: (3, 4) gives 25, where Magnitude gives 5.
  float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    float m = Magnitude();
    // Tiny lengths are caught before the division, which would otherwise blow up rounding noise or
    // give NaN. A NaN length fails the comparison as well and ends as zero. (3, 4) becomes (0.6,
    // 0.8).
    return m > Mathf::kEpsilonLength ? Vector2(x / m, y / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  // Zero for perpendicular vectors, negative when they point apart; for unit vectors it is the
  // cosine of the angle between them.
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
  // t is passed on as it is, so values outside 0..1 reach beyond a or b.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t)};
  }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Multiplies component by component and stays a vector: (2, 3) and (4, 5) give (8, 15), where
  // Dot gives 23.
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  // s is not checked here: with 0 the components become infinite or NaN, so the caller has to rule
  // that out.
  friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  // Goes through operator+, so both forms give the same result.
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  // Exact comparison without tolerance: results that differ by rounding are unequal, 0 equals -0,
  // and a vector holding NaN is not equal even to itself.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  // With z left out the point lies in the plane z = 0, as in the conversion from Vector2.
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, as the engine's vectors convert
  // Explicit, so that z is not lost unnoticed in an assignment or a call.
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }

  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > Mathf::kEpsilonLength ? Vector3(x / m, y / m, z / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and zero when they are parallel. The order sets the sign: Right
  // with Up gives (0, 0, 1), which is Forward, and Up with Right gives the opposite.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t), Mathf::LerpUnclamped(a.z, b.z, t)};
  }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// w is an ordinary fourth component here: it counts in lengths, sums and equality, and nothing
// divides by it as homogeneous coordinates would.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
  Vector4 Normalized() const {
    float m = Magnitude();
    // w is scaled along with the rest: (0, 0, 3, 4) has length 5 and becomes (0, 0, 0.6, 0.8).
    return m > Mathf::kEpsilonLength ? Vector4(x / m, y / m, z / m, w / m) : Zero();
  }
  // Each component is blended on its own, so the blend of two unit vectors is in general shorter
  // than 1.
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t),
            Mathf::LerpUnclamped(a.z, b.z, t), Mathf::LerpUnclamped(a.w, b.w, t)};
  }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }
};

}  // namespace Engine
