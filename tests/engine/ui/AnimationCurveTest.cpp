#include "engine/ui/AnimationCurve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

AnimationCurve DefaultTweenCurve() { return {{0, 0, 0, 1}, {1, 1, 1, 0}}; }

TEST(AnimationCurveTest, UnitSlopesBetweenZeroAndOneIsTheIdentity) {
  const AnimationCurve curve = DefaultTweenCurve();
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f) << t;
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideTheKeys) {
  const AnimationCurve curve = DefaultTweenCurve();
  EXPECT_EQ(curve.Evaluate(-0.5f), 0);
  EXPECT_EQ(curve.Evaluate(1.1f), 1);  // an overshooting ease is cut at the last key
}

TEST(AnimationCurveTest, FlatTangentsEaseInAndOut) {
  const AnimationCurve curve{{0, 0, 0, 0}, {2, 10, 0, 0}};
  EXPECT_NEAR(curve.Evaluate(1), 5, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
}

TEST(AnimationCurveTest, KeysAddedOutOfOrderAreSorted) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(3), 0);
  curve.AddKey({2, 4, 0, 0});
  EXPECT_EQ(curve.Evaluate(-1), 4);
  EXPECT_EQ(curve.AddKey({1, 2, 2, 2}), 0);
  EXPECT_EQ(curve.AddKey({3, 6, 2, 2}), 2);
  EXPECT_EQ(curve.Keys().front().time, 1);
  EXPECT_NEAR(curve.Evaluate(1.5f), 3.25f, 1e-5f);  // leaves at slope 2, arrives flat
}

}  // namespace
}  // namespace Engine
