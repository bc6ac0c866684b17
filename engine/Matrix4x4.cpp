/*
 * Builds placement and projection matrices, combines and inverts them, and applies them to points
 * and directions. In a * b the right-hand matrix acts first, and translation sits in the last
 * column. The three Multiply methods share the Vector4 product: points enter with w = 1 and pick
 * up the translation, directions enter with w = 0 and do not.
 */
#include "engine/Matrix4x4.h"

#include <cmath>

namespace Engine {

Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // A quaternion that is not of unit length would distort the axes below as well as turn them.
  Quaternion q = rotation.Normalized();
  Vector3 cx = q * Vector3(scale.x, 0, 0);
  Vector3 cy = q * Vector3(0, scale.y, 0);
  Vector3 cz = q * Vector3(0, 0, scale.z);
  Matrix4x4 r = Identity();
  r.m[0] = {cx.x, cy.x, cz.x, position.x};
  r.m[1] = {cx.y, cy.y, cz.y, position.y};
  r.m[2] = {cx.z, cy.z, cz.z, position.z};
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 r = Identity();
  // Maps left..right to -1..1: with 0 and 800, x = 800 gives 2 - 1 = 1. The two bounds of each
  // pair must differ, or this divides by zero.
  r.m[0][0] = 2 / (right - left);
  r.m[1][1] = 2 / (top - bottom);
  // The minus sign makes the view look down negative z: z = -zNear maps to -1 and z = -zFar to 1.
  r.m[2][2] = -2 / (zFar - zNear);
  r.m[0][3] = -(right + left) / (right - left);
  r.m[1][3] = -(top + bottom) / (top - bottom);
  r.m[2][3] = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  float in[4] = {v.x, v.y, v.z, v.w};
  float out[4];
  for (int i = 0; i < 4; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2] + m[i][3] * in[3];
  return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4(p.x, p.y, p.z, 1);
  // A w of zero is treated as 1, which avoids dividing by zero.
  float w = r.w == 0 ? 1 : r.w;
  return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  Vector4 r = *this * Vector4(p.x, p.y, p.z, 1);
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  Vector4 r = *this * Vector4(v.x, v.y, v.z, 0);
  return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Gauss-Jordan elimination with partial pivoting on [m | I].
  float a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a[i][j] = m[i][j];
      a[i][j + 4] = i == j ? 1.0f : 0.0f;
    }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    // Taking the largest remaining entry of the column as pivot limits rounding error and copes
    // with a zero on the diagonal.
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    // The limit is absolute, so a matrix with extremely small entries also counts as singular.
    if (std::fabs(a[pivot][c]) < 1e-12f) return Matrix4x4{};
    if (pivot != c)
      for (int j = 0; j < 8; ++j) std::swap(a[c][j], a[pivot][j]);
    // Copied first, because the loop overwrites a[c][c] with 1 while later columns still need the
    // divisor. The same holds for f below.
    float d = a[c][c];
    for (int j = 0; j < 8; ++j) a[c][j] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      float f = a[r][c];
      for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
    }
  }
  Matrix4x4 r;
  // The left half is now the identity, and the right half holds the inverse.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = a[i][j + 4];
  return r;
}

}  // namespace Engine
