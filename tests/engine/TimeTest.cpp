/*
 * Checks game time, real time and the stopwatch against a clock the tests move by hand, so the
 * expected values are exact sums. Only the last test reads the system's clock.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "tests/engine/EngineFixture.h"

using namespace Engine;

namespace {
class TimeTest : public EngineTest {};
}  // namespace

TEST_F(TimeTest, ScaledAndUnscaledTime) {
  Frames(2, 0.5f);
  Time::SetTimeScale(0.5f);
  Frames(2, 0.5f);
  // Two frames of 0.5 at full speed and two at half speed: 1.0 + 0.5 = 1.5, against 4 * 0.5 = 2.0
  // unscaled.
  EXPECT_FLOAT_EQ(Time::GameTime(), 1.5f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 2.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
  Time::SetTimeScale(0);
  Frames(3, 0.5f);
  EXPECT_FLOAT_EQ(Time::GameTime(), 1.5f);  // paused
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 3.5f);
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 3.5f);
  // Paused frames still count: 2 + 2 + 3 = 7.
  EXPECT_EQ(Time::FrameCount(), 7);
  // A negative scale is clamped to 0, so game time cannot run backwards.
  Time::SetTimeScale(-2);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(TimeTest, RealTimeAndWallClockComeFromTheClock) {
  clock_->SetUnixMilliseconds(1'735'000'000'123);
  clock_->Advance(2.0);  // between frames, as a long blocking call would
  EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 2.0f);
  // Unscaled time moves only with frames, and none has run.
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.0f);
  EXPECT_EQ(Time::UnixMilliseconds(), 1'735'000'002'123);
  EXPECT_EQ(Time::UnixSeconds(), 1'735'000'002);
}

TEST_F(TimeTest, StopwatchCountsOnlyWhileRunning) {
  Stopwatch watch;
  watch.Start();
  clock_->Advance(1.25);
  watch.Stop();
  clock_->Advance(10);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 1250);
  watch.Start();
  clock_->Advance(0.75);
  // Start resumes without clearing: 1.25 + 0.75 = 2.0, leaving out the 10 seconds while stopped.
  EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 2.0);
  watch.Restart();
  EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
  EXPECT_TRUE(watch.IsRunning());
}

TEST(SystemClock, MovesForward) {
  SystemClock clock;
  double a = clock.MonotonicSeconds();
  // Two quick readings may be equal, so only going backwards is an error.
  EXPECT_GE(clock.MonotonicSeconds(), a);
  EXPECT_GT(clock.UnixMilliseconds(), 1'600'000'000'000);
}
