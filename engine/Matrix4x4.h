#pragma once
// A 4x4 float matrix for placements and projections; m[row][column], points are columns.
#include <array>

#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace Engine {

struct Matrix4x4 {
  std::array<std::array<float, 4>, 4> m{};

  static Matrix4x4 Identity();
  // Translation, then rotation, then scale applied to a point: T * R * S.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  Matrix4x4 Inverse() const;  // the zero matrix when singular
  Vector3 MultiplyPoint(Vector3 p) const;       // with the projective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;    // affine only
  Vector3 MultiplyVector(Vector3 v) const;      // no translation
  Vector4 operator*(Vector4 v) const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace Engine
