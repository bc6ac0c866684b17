/*
 * Builds, blends and decomposes rotations stored as quaternions. Products apply the right-hand
 * rotation first, and Euler and EulerAngles rely on the same y * x * z order, so changing one
 * means changing the other. A quaternion and its negation are the same rotation, which is why the
 * angle and blend functions look at the sign of the dot product. Inputs too short to normalize
 * become the identity.
 */
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float WrapDegrees(float deg) {
  float d = Mathf::Repeat(deg, 360.0f);
  // Repeat may return 360 itself: a tiny negative angle plus 360 rounds to 360 in float, and is
  // reported as 0.
  return d >= 360.0f ? 0.0f : d;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AngleAxis(xDeg, Vector3::Right());
  Quaternion qy = AngleAxis(yDeg, Vector3::Up());
  Quaternion qz = AngleAxis(zDeg, Vector3::Forward());
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  if (n == Vector3::Zero()) return Identity();
  // A quaternion stores half the angle: 90 degrees about y gives roughly (0, 0.707, 0, 0.707).
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float n = Dot(q, q);
  if (n <= 0) return Identity();
  // Dividing by the squared length makes this a true inverse even when q is not of unit length.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // Rounding can push the dot product past 1, where acos returns NaN.
  float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  // Angles below about 0.16 degrees are reported as exactly 0.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(Dot(*this, *this));
  if (m < Mathf::kEpsilonLength) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // Flipping b when the dot product is negative blends along the shorter way round.
  float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
  Quaternion r{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
               a.w + (sign * b.w - a.w) * t};
  return r.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = a.Normalized();
  b = b.Normalized();
  float cosTheta = Dot(a, b);
  if (cosTheta < 0) {  // take the shorter arc
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // This also keeps sinTheta away from zero in the divisions below.
  if (cosTheta > 0.9995f) {  // nearly parallel: a straight blend is exact enough
    Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.Normalized();
  }
  float theta = std::acos(cosTheta);
  float sinTheta = std::sin(theta);
  // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. A t outside that range continues along
  // the same arc.
  float wa = std::sin((1 - t) * theta) / sinTheta;
  float wb = std::sin(t * theta) / sinTheta;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
  Quaternion q = Normalized();
  // Entries of the rotation matrix needed to undo y * x * z.
  float m02 = 2 * (q.x * q.z + q.w * q.y);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float m10 = 2 * (q.x * q.y + q.w * q.z);
  float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float m20 = 2 * (q.x * q.z - q.w * q.y);
  // Rounding may leave the entry slightly outside asin's domain.
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  // Near vertical the cosine of x approaches zero and takes m02, m22, m10 and m11 with it, so
  // atan2 would work on noise. m20 and m00 still hold the combined turn.
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {  // looking straight up or down: z folds into y
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  // Results are never negative: -90 degrees about x comes back as 270.
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  Vector3 u{q.x, q.y, q.z};
  // A shortcut for q * v * inverse(q) that holds only for a unit quaternion; nothing here
  // normalizes q.
  Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace Engine
