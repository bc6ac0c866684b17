/*
 * Checks how a curve is evaluated between, at and beyond its keys, and how keys added later find
 * their place. The expected numbers follow from cubic Hermite interpolation, where each key brings
 * a time, a value, an arriving slope and a leaving slope. The curves are plain local values, so
 * these tests share no state.
 */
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
  // Time 0.5 is a quarter of the way from 0 to 2, and flat ends give 3t² - 2t³ = 0.15625, so the
  // value is 1.5625.
  EXPECT_NEAR(curve.Evaluate(0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
}

TEST(AnimationCurveTest, KeysAddedOutOfOrderAreSorted) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(3), 0);
  curve.AddKey({2, 4, 0, 0});
  EXPECT_EQ(curve.Evaluate(-1), 4);
  // AddKey returns the index after sorting: time 1 goes before time 2 and gets 0.
  EXPECT_EQ(curve.AddKey({1, 2, 2, 2}), 0);
  EXPECT_EQ(curve.AddKey({3, 6, 2, 2}), 2);
  EXPECT_EQ(curve.Keys().front().time, 1);
  EXPECT_NEAR(curve.Evaluate(1.5f), 3.25f, 1e-5f);  // leaves at slope 2, arrives flat
}

}  // namespace
}  // namespace Engine

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Animator.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class AnimatorTest : public UiTest {};

TEST_F(AnimatorTest, NormalizedTimeCountsPassesOfTheLongestClipOnGameTime) {
  auto clock = std::make_shared<ManualClock>();
  Time::SetClock(clock);
  auto* animator = GameObject::Create("fx")->AddComponent<Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
  animator->Play("Idle", {{"blink", 0.5f}, {"sway", 2.0f}});
  Runtime::Tick(0.5f);
  Runtime::Tick(1.0f);
  Runtime::Tick(1.5f);
  // The ticks add up to 3 seconds, and 3 / 2 = 1.5 passes of "sway"; counted by "blink" it would
  // be 6.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-5f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
  EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0).front().clip.name, "blink");
  Time::SetTimeScale(0);
  Runtime::Tick(1.0f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-5f);
  EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(1).empty());
}

}  // namespace
}  // namespace Engine
