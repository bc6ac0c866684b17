/*
 * Checks vectors, colours, quaternions and matrices on small cases worked out by hand. Results
 * that pass through rotations or matrices are compared within a tolerance, plain ones exactly.
 */
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"

using namespace Engine;

namespace {

// Compares each axis on its own, so a failure shows which one is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(Math, NormalizeOfZeroIsZero) {
  EXPECT_EQ(Vector2().Normalized(), Vector2::Zero());
  EXPECT_EQ(Vector3().Normalized(), Vector3::Zero());
  // A length of 1e-7 is not zero but counts as zero, which avoids blowing up a vector that is
  // mostly rounding error.
  EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector4().Normalized(), Vector4::Zero());
  ExpectNear(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f});
}

TEST(Math, LerpClampsUnclampedDoesNot) {
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2.0f), Vector3(10, 20, 30));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, -1.0f), Vector3(0, 0, 0));
  EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {10, 20}, 1.5f), Vector2(15, 30));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},          {{0, 0, -90}, {0, 0, 270}}, {{30, 45, 60}, {30, 45, 60}},
      {{-10, 370, 0}, {350, 10, 0}},   {{0, 180, 0}, {0, 180, 0}}, {{10, 200, 300}, {10, 200, 300}},
  };
  // Angles come back wrapped by 360: -90 as 270, -10 as 350, 370 as 10. The tolerance is in
  // degrees, hence wider than the default.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 1e-2f);
  }
}

TEST(Math, EulerOrderIsZThenXThenY) {
  // z 90 turns x onto y; x 90 then turns y onto z.
  ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3(1, 0, 0), {0, 0, 1});
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0});
}

TEST(Math, SlerpHalfwayAndClamped) {
  Quaternion a = Quaternion::Identity();
  Quaternion b = Quaternion::Euler(0, 0, 90);
  ExpectNear(Quaternion::Slerp(a, b, 0.5f).EulerAngles(), {0, 0, 45}, 1e-2f);
  // A factor of 3 is clamped to 1 and gives b itself, not 270 degrees.
  ExpectNear(Quaternion::Slerp(a, b, 3.0f).EulerAngles(), {0, 0, 90}, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-2f);
}

TEST(Math, MatrixTrsInverseRoundTrips) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
  Vector3 p{5, -6, 7};
  ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  // Scale comes before translation: 1 * 2 + 1 = 3 on x, and 1 * 2 = 2 on y and z.
  ExpectNear(Matrix4x4::TRS({1, 0, 0}, Quaternion::Identity(), {2, 2, 2}).MultiplyPoint({1, 1, 1}), {3, 2, 2});
}
