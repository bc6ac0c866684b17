// The easing equations at chosen points. Expected values are worked out from
// the equations by hand (start 0, end 1 unless the row says otherwise).
#include <gtest/gtest.h>

#include "ui/tween/EaseManager.h"

namespace Gomoku::Test {
namespace {

using OriUI::EaseManager;
using OriUI::EaseType;

// One row: the curve, the time, and the value expected for a run from 0 to 1.
struct Point {
  EaseType type;
  float t;
  float expected;
};

// Rows at 0.25 and 0.75 take the two halves of an in-out curve. For easeInOutQuad at 0.25 the time
// is doubled to 0.5, squared to 0.25 and halved to 0.125; at 0.75 the mirrored half gives 1 -
// 0.125 = 0.875. The bounce rows fall into its four separate arcs, at 0.2, 0.5, 0.8 and 0.95.
// Values below 0 or above 1 are right for back, elastic and spring, which overshoot.
TEST(EaseManagerTest, EveryEquationMatchesItsFormulaAtChosenPoints) {
  const Point points[] = {
      {EaseType::easeInQuad, 0.5f, 0.25f},
      {EaseType::easeOutQuad, 0.5f, 0.75f},
      {EaseType::easeInOutQuad, 0.25f, 0.125f},
      {EaseType::easeInOutQuad, 0.75f, 0.875f},
      {EaseType::easeInCubic, 0.5f, 0.125f},
      {EaseType::easeOutCubic, 0.5f, 0.875f},
      {EaseType::easeInOutCubic, 0.25f, 0.0625f},
      {EaseType::easeInOutCubic, 0.75f, 0.9375f},
      {EaseType::easeInQuart, 0.5f, 0.0625f},
      {EaseType::easeOutQuart, 0.5f, 0.9375f},
      {EaseType::easeInOutQuart, 0.75f, 0.96875f},
      {EaseType::easeInQuint, 0.5f, 0.03125f},
      {EaseType::easeOutQuint, 0.5f, 0.96875f},
      {EaseType::easeInOutQuint, 0.25f, 0.015625f},
      {EaseType::easeInSine, 0.5f, 0.29289322f},
      {EaseType::easeOutSine, 0.5f, 0.70710678f},
      {EaseType::easeInOutSine, 0.25f, 0.14644661f},
      {EaseType::easeInExpo, 0.5f, 0.03125f},
      {EaseType::easeOutExpo, 0.5f, 0.96875f},
      {EaseType::easeInOutExpo, 0.25f, 0.015625f},
      {EaseType::easeInCirc, 0.5f, 0.13397460f},
      {EaseType::easeOutCirc, 0.5f, 0.86602540f},
      {EaseType::easeInOutCirc, 0.25f, 0.06698730f},
      {EaseType::linear, 0.3f, 0.3f},
      {EaseType::linear, 1.5f, 1.0f},  // clamped
      {EaseType::spring, 0.25f, 0.66333671f},
      {EaseType::spring, 0.5f, 1.05101580f},
      {EaseType::spring, 1.0f, 1.0f},
      {EaseType::easeOutBounce, 0.2f, 0.3025f},
      {EaseType::easeOutBounce, 0.5f, 0.765625f},
      {EaseType::easeOutBounce, 0.8f, 0.94f},
      {EaseType::easeOutBounce, 0.95f, 0.98453125f},
      {EaseType::easeInBounce, 0.5f, 0.234375f},
      {EaseType::easeInOutBounce, 0.25f, 0.1171875f},
      {EaseType::easeInOutBounce, 0.75f, 0.8828125f},
      {EaseType::easeInBack, 0.5f, -0.0876975f},
      {EaseType::easeOutBack, 0.5f, 1.0876975f},
      {EaseType::easeInOutBack, 0.25f, -0.09968184f},
      {EaseType::easeInElastic, 0.5f, -0.015625f},
      {EaseType::easeOutElastic, 0.1f, 1.25f},
      {EaseType::easeOutElastic, 0.5f, 1.015625f},
      {EaseType::easeInOutElastic, 0.25f, -0.0078125f},
      {EaseType::easeInOutElastic, 0.75f, 1.0078125f},
      {EaseType::punch, 0.3f, 0.3f},  // linear through the dispatcher
  };
  for (const Point& p : points) {
    // Sine, root and power terms are rounded in float, so the comparison allows a small
    // difference. The message names the curve by number, as the loop would otherwise hide which
    // row failed.
    EXPECT_NEAR(EaseManager::EasingFromType(0, 1, p.t, p.type), p.expected, 2e-6f)
        << "type " << static_cast<int>(p.type) << " at " << p.t;
  }
}

TEST(EaseManagerTest, TheEndsKeepTheEquationsQuirks) {
  // The expo curves have no end cases: they never quite touch 0 and 1.
  EXPECT_FLOAT_EQ(EaseManager::easeInExpo(0, 1, 0), 0.0009765625f);
  // The gap at either end is 2^-10 = 0.0009765625, so the out curve stops at 1 minus that. The
  // in-out curve scales each half by 0.5 and so misses by 2^-11.
  EXPECT_FLOAT_EQ(EaseManager::easeOutExpo(0, 1, 1), 0.9990234375f);
  EXPECT_FLOAT_EQ(EaseManager::easeInOutExpo(0, 1, 0), 0.00048828125f);
  EXPECT_FLOAT_EQ(EaseManager::easeInOutExpo(0, 1, 1), 0.99951171875f);
  // The elastic ones do.
  for (auto f : {&EaseManager::easeInElastic, &EaseManager::easeOutElastic, &EaseManager::easeInOutElastic}) {
    // Compared exactly, with a start other than 0. An end case that returned a bare 0 or 1 instead
    // of the given start and end would fail here.
    EXPECT_EQ(f(2, 6, 0), 2);
    EXPECT_EQ(f(2, 6, 1), 6);
  }
}

// The result is start + (end - start) * curve. The first row gives 10 + 10 * 0.25 = 12.5, the
// second runs downward with 20 - 10 * 0.75 = 12.5, and the third spans 2, so -1 + 2 * 0.765625 =
// 0.53125.
TEST(EaseManagerTest, StartAndEndScaleAndShiftTheCurve) {
  EXPECT_FLOAT_EQ(EaseManager::EasingFromType(10, 20, 0.5f, EaseType::easeInQuad), 12.5f);
  EXPECT_FLOAT_EQ(EaseManager::EasingFromType(20, 10, 0.5f, EaseType::easeOutQuad), 12.5f);
  EXPECT_FLOAT_EQ(EaseManager::EasingFromType(-1, 1, 0.5f, EaseType::easeOutBounce), 0.53125f);
}

TEST(EaseManagerTest, ATypeOutsideTheTableEasesLinearly) {
  // Takes a value below the table and two above it. Each must give the linear answer, 2 * 0.25 =
  // 0.5, rather than fail.
  for (int type : {-1, 33, 99})
    EXPECT_FLOAT_EQ(EaseManager::EasingFromType(0, 2, 0.25f, static_cast<EaseType>(type)), 0.5f) << type;
}

TEST(EaseManagerTest, EaseOutBackOvershootsToAboutOnePointOne) {
  float peak = 0;
  // Scans the curve in steps of 0.001 and keeps the largest value. The top is flat, so steps this
  // small come well within the tolerance used below.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseManager::easeOutBack(0, 1, i / 1000.0f));
  EXPECT_NEAR(peak, 1.1f, 1e-3f);
  // Despite the overshoot, the curve settles exactly on the end value.
  EXPECT_FLOAT_EQ(EaseManager::easeOutBack(0, 1, 1), 1);
}

TEST(EaseManagerTest, PunchAndClerp) {
  EXPECT_EQ(EaseManager::punch(2, 0), 0);
  EXPECT_EQ(EaseManager::punch(2, 1), 0);
  // Punch takes an amplitude and a time and swings around 0 while it fades. Halfway, 2 * 2^-5 =
  // 0.0625 is multiplied by a sine of about -0.866, which gives -0.0541.
  EXPECT_NEAR(EaseManager::punch(2, 0.5f), -0.05412659f, 1e-6f);
  // Angles take the shorter way round. From 350 to 10 that is 20 degrees forward, so halfway is
  // 350 + 10 = 360, and the result is not wrapped back to 0. From 10 to 350 it is 20 degrees
  // backward, giving 10 - 10 = 0.
  EXPECT_FLOAT_EQ(EaseManager::clerp(350, 10, 0.5f), 360);  // forward across 0
  EXPECT_FLOAT_EQ(EaseManager::clerp(10, 350, 0.5f), 0);    // backward across 0
  EXPECT_FLOAT_EQ(EaseManager::clerp(0, 90, 0.5f), 45);
}

}  // namespace
}  // namespace Gomoku::Test
