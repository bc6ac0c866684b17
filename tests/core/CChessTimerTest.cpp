/*
 * Checks the turn clock against a device clock that the tests move by hand. TurnStart fixes the
 * limit for the move, the readings in between follow from the clock, and TurnEnd charges the time
 * used or, past the limit, times out. The preset used by most tests has 1200 s for the match, 90 s
 * for a move and 30 s of count-down. Device time is in milliseconds; the charged time and the
 * limits are in seconds.
 */
#include "core/CChessTimer.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

// A scripted device clock: tests move it by hand.
struct ScriptedClock {
  int64_t now = 1'700'000'000'000;
  // The function holds a pointer to this object, so the clock has to outlive the timer and stay in
  // place.
  CChessTimer::Clock Fn() {
    return [this] { return now; };
  }
  void Advance(int64_t ms) { now += ms; }
};

const TimeOption& Preset() { return TimeOption::presets().at(OnlineGameMode::Normal0); }

class CChessTimerTest : public ::testing::Test {
 protected:
  // Declared before the timer so that it is constructed first and destroyed last.
  ScriptedClock clock;
  CChessTimer timer{&Preset(), clock.Fn()};
};

// Without a time option the timer does not even record a start, so five seconds later there is
// still nothing to charge.
TEST(CChessTimerUntimed, StartAndEndChangeNothing) {
  ScriptedClock clock;
  CChessTimer timer(nullptr, clock.Fn());
  timer.TurnStart();
  clock.Advance(5000);
  timer.TurnEnd(true);
  EXPECT_EQ(timer.StepStart, 0);
  EXPECT_EQ(timer.TotalTimeUsed, 0);
  EXPECT_EQ(timer.StepLimit, 0);
  EXPECT_FALSE(timer.IsRunning());
}

// Part of a second counts as a whole one: 30,200 ms are charged as 31 s. That leaves 1200 - 31 =
// 1169 s, or 19:29. Once the turn has ended, the move time reads its full 90 s again.
TEST_F(CChessTimerTest, EveryStartedSecondIsCharged) {
  timer.TurnStart();
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(timer.StepLimit, 90);
  clock.Advance(30'200);
  EXPECT_EQ(timer.StepTimeUsedMs(), 30'200);
  EXPECT_EQ(timer.StepTimeUsed(), 31);
  EXPECT_EQ(timer.TimeRemain(), 1200 - 31);
  EXPECT_EQ(timer.StepTimeRemain(), 90 - 31);
  timer.TurnEnd(true);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.TotalTimeUsed, 31);
  EXPECT_EQ(timer.TimeRemainStr(), "19:29");
  EXPECT_EQ(timer.StepTimeRemainStr(), "01:30");
}

// After 91 s of a 90 s move the turn is not charged, so the time used stays at 900. The time-out
// is remembered after the timer stops and is cleared by the next TurnStart.
TEST_F(CChessTimerTest, MovePastItsLimitTimesOutWithoutCharge) {
  timer.Set(900);  // 300 s of match time left
  timer.TurnStart();
  clock.Advance(91'000);
  Engine::LogCapture log;
  timer.TurnEnd(true);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "超时"));
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.TotalTimeUsed, 900);
  EXPECT_EQ(timer.StepTimeRemain(), 0);
  EXPECT_EQ(timer.TimeRemain(), 300);
  EXPECT_TRUE(timer.CheckTimeOut());  // the flag holds until the next start

  timer.TurnStart();
  EXPECT_FALSE(timer.CheckTimeOut());
  EXPECT_EQ(timer.StepTimeRemain(), 90);
}

// The limit is the smaller of 90 and the match time left plus 30, here 80. At 49.5 s the time used
// rounds up to 50, so the match time is gone and count-down shows the remaining 80 - 50 = 30 s.
// Beyond the limit, the readings stop at 0.
TEST_F(CChessTimerTest, LastSecondsOfMatchTimeStretchTheMoveLimit) {
  timer.Set(1150);  // 50 s left: the move may take 50 + 30 s
  timer.TurnStart();
  EXPECT_EQ(timer.StepLimit, 80);
  struct Reading {
    int64_t atMs, timeRemain, stepRemain;
    bool countDown;
  };
  for (const Reading& r : {Reading{0, 50, 50, false}, Reading{20'000, 30, 30, false},
                           Reading{49'000, 1, 1, false}, Reading{49'500, 30, 30, true},
                           Reading{79'000, 1, 1, true}, Reading{85'000, 0, 0, true}}) {
    SCOPED_TRACE(r.atMs);
    // Set from the start of the turn and not advanced, so each reading stands on its own.
    clock.now = timer.StepStart + r.atMs;
    EXPECT_EQ(timer.TimeRemain(), r.timeRemain);
    EXPECT_EQ(timer.StepTimeRemain(), r.stepRemain);
    EXPECT_EQ(timer.IsCountDown(), r.countDown);
  }
}

// With the match time used up, every turn gets the 30 s of count-down afresh. A turn of exactly 30
// s already times out, and the readings then stay at 0 instead of going back to 30.
TEST_F(CChessTimerTest, NoMatchTimeLeftShowsCountDownUntilATimeOut) {
  timer.Set(1200);
  EXPECT_TRUE(timer.IsCountDown());
  EXPECT_EQ(timer.TimeRemain(), 30);
  EXPECT_EQ(timer.StepTimeRemain(), 30);

  timer.TurnStart();
  EXPECT_EQ(timer.StepLimit, 30);
  clock.Advance(10'000);
  timer.TurnEnd(true);  // a move in count-down leaves the time used alone
  EXPECT_EQ(timer.TotalTimeUsed, 1200);

  timer.TurnStart();
  clock.Advance(30'000);
  timer.TurnEnd(true);
  EXPECT_EQ(timer.TimeRemain(), 0);
  EXPECT_EQ(timer.StepTimeRemain(), 0);
  EXPECT_EQ(timer.TimeRemainStr(), "00:00");
}

// 1190 + 15 would be 1205, so the charge is capped at the 1200 s of the match. The move itself is
// within its limit of 10 + 30 = 40 s.
TEST_F(CChessTimerTest, MoveThatUsesAllThatIsLeftChargesTheWholeMatchTime) {
  timer.Set(1190);
  timer.TurnStart();
  EXPECT_EQ(timer.StepLimit, 40);
  clock.Advance(15'000);
  timer.TurnEnd(false);
  EXPECT_EQ(timer.TotalTimeUsed, 1200);
}

// The first turn charges 2 + 5 = 7 s, the second just its own 2 s. A TurnEnd on a stopped timer
// must not add the 5 s again.
TEST(CChessTimerStepAdd, AddedAfterEachMoveOnlyWhenAsked) {
  ScriptedClock clock;
  TimeOption option(0, 0, 0, 0);
  option.StepAdd = 5;
  CChessTimer timer(&option, clock.Fn());
  timer.TurnStart();
  clock.Advance(2000);
  timer.TurnEnd(true);
  EXPECT_EQ(timer.TotalTimeUsed, 7);
  timer.TurnStart();
  clock.Advance(2000);
  timer.TurnEnd(false);
  EXPECT_EQ(timer.TotalTimeUsed, 9);
  timer.TurnEnd(true);  // stopped: nothing is added
  EXPECT_EQ(timer.TotalTimeUsed, 9);
}

// The 12 s of the running turn are dropped, not added: the result is 40 and not 52. In the second
// call 20 s are left, so the limit is 20 + 30 = 50, and the turn counts from 3 s ago.
TEST_F(CChessTimerTest, SetWhileRunningEndsStoppedWithExactlyTheGivenTime) {
  timer.TurnStart();
  clock.Advance(12'000);
  timer.Set(40);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.TotalTimeUsed, 40);
  EXPECT_EQ(timer.StepLimit, 90);

  timer.Set(1180, clock.now - 3000);  // with a start time it keeps running from there
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(timer.StepLimit, 50);
  EXPECT_EQ(timer.StepTimeUsed(), 3);
}

// Zero milliseconds mean that no turn is running. Otherwise the start is set back by that amount:
// 1500 ms round up to 2 s used, leaving 50 - 2 = 48 s.
TEST_F(CChessTimerTest, RestoreFromTheServersSecondsAndMilliseconds) {
  timer.Restore(300, 0);
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.TotalTimeUsed, 300);

  timer.Restore(1150, 1500);
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_EQ(timer.StepStart, clock.now - 1500);
  EXPECT_EQ(timer.StepLimit, 80);
  EXPECT_EQ(timer.StepTimeUsed(), 2);
  EXPECT_EQ(timer.TimeRemain(), 48);

  timer.Restore(0, 1);  // one millisecond already counts as running
  EXPECT_TRUE(timer.IsRunning());
}

// Minutes are not turned into hours, so 6000 s give 100:00. Both parts are padded to at least two
// digits.
TEST(CChessTimerText, FormatsMinutesAndSeconds) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  for (const Case& c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{75, "01:15"}, Case{1200, "20:00"},
                        Case{6000, "100:00"}, Case{599, "09:59"}}) {
    EXPECT_EQ(CChessTimer::FormatToMinSecond(c.seconds), c.text);
  }
}

}  // namespace
