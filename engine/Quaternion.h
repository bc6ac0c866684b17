#pragma once
// Rotations as unit quaternions. Euler angles are in degrees and follow the
// engine's convention: applied about z, then x, then y; read back in 0..360.
#include "engine/Vector.h"

namespace Engine {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Inverse(Quaternion q);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // normalized, shorter arc
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped to 0..1
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

  Vector3 EulerAngles() const;
  Quaternion Normalized() const;

  friend Quaternion operator*(Quaternion a, Quaternion b);
  friend Vector3 operator*(Quaternion q, Vector3 v);
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }
};

}  // namespace Engine
