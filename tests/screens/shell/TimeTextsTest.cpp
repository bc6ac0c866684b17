// How-long-ago texts at their boundaries, local date texts, the end of the
// local day and plain stored stamps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "screens/shell/DateTimeUtil.h"
#include "screens/shell/TimeUtil.h"
#include "tests/screens/shell/ShellFixture.h"
#include "tests/screens/shell/TimeZone.h"

namespace {

using Shell::DateTimeUtil;
using Shell::TimeUtil;
using Gomoku::Test::TimeZone;

// Seconds, while the engine's clock counts milliseconds, so each use on the clock multiplies by
// 1000.
constexpr int64_t kNow = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

// Freezes time at kNow, so every age and date below can be checked exactly. The clock goes in
// after the base set-up, so nothing done there can replace it.
class TimeTextsTest : public Gomoku::Test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    clock = std::make_shared<Engine::ManualClock>(kNow * 1000);
    Engine::Time::SetClock(clock);
  }

  // Shared with Engine::Time: moving it here moves the time the code under test reads.
  std::shared_ptr<Engine::ManualClock> clock;
};

// Each pair sits on both sides of a change of unit, and division drops the rest: 3599 s is 59 min,
// 86399 s is 23h. At 2592000 s, 30 days, the count gives way to a fixed text. An age of -5 is the
// stamp kNow + 5, which keeps its sign and stays in seconds.
TEST_F(TimeTextsTest, TimeSpanPicksTheUnitAtEachBoundary) {
  struct Case {
    int64_t ago;
    const char* text;
  };
  const Case cases[] = {
      {0, "0s ago"},         {59, "59s ago"},           {60, "1 min ago"},      {3599, "59 min ago"},
      {3600, "1h ago"},      {86399, "23h ago"},        {86400, "1d ago"},      {2591999, "29d ago"},
      {2592000, "Long ago"}, {400 * 86400, "Long ago"}, {-5, "-5s ago"},  // a time in the future
  };
  for (const Case& c : cases) EXPECT_EQ(TimeUtil::TimeSpan(kNow - c.ago), c.text) << c.ago << " s ago";
}

TEST_F(TimeTextsTest, TimeSpanSpeaksTheChosenLanguage) {
  Gomoku::Test::UseLanguage(OriPlugin::Localization::LanguageEnum::zh);
  EXPECT_EQ(TimeUtil::TimeSpan(kNow - 3599), "59分钟前");
  Gomoku::Test::UseLanguage(OriPlugin::Localization::LanguageEnum::fr);
  EXPECT_EQ(TimeUtil::TimeSpan(kNow - 2 * 86400), "il y a 2 j");
}

// Shanghai is eight hours ahead of UTC, so 22:13:20 on the 14th reads 06:13:20 on the 15th. A
// single pattern letter leaves out the leading zero: H gives 6 where HH gives 06.
TEST_F(TimeTextsTest, FormatTimeShowsTheLocalDateAndTime) {
  const TimeZone zone("Asia/Shanghai");
  EXPECT_EQ(TimeUtil::FormatTime(kNow), "2023-11-15 06:13:20");
  EXPECT_EQ(TimeUtil::FormatTime(kNow, "HH:mm"), "06:13");
  EXPECT_EQ(TimeUtil::FormatTime(kNow, "d/M/yy H:m:s"), "15/11/23 6:13:20");
  EXPECT_EQ(TimeUtil::FormatTime(0, "yyyy-MM-dd"), "1970-01-01");
}

TEST_F(TimeTextsTest, DateTimeToTimeStampReadsLocalTime) {
  const TimeZone zone("Asia/Shanghai");
  EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp({2023, 11, 15, 6, 13, 20}), kNow);
  // Eight in the morning in Shanghai was midnight UTC, hence stamp 0.
  EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp({1970, 1, 1, 8, 0, 0}), 0);
  EXPECT_EQ(DateTimeUtil::TimeStamp(), kNow);
  clock->SetUnixMilliseconds(kNow * 1000 + 999);  // the fraction is dropped
  EXPECT_EQ(DateTimeUtil::TimeStamp(), kNow);
}

// Below 86400 s on a day of 24 hours or less; the night the clocks go back
// the day has 25 hours and the last second of the local day lies up to
// 89999 s ahead.
TEST_F(TimeTextsTest, TheNightStampIsWithinTheComingDayAtAnyMoment) {
  // Shanghai keeps one offset all year. In Paris 31 March 2024 has 23 hours and 27 October has 25;
  // in New York 10 March has 23.
  for (const char* name : {"Asia/Shanghai", "Europe/Paris", "America/New_York"}) {
    const TimeZone zone(name);
    for (const Shell::LocalDateTime& day : {Shell::LocalDateTime{2023, 11, 15}, Shell::LocalDateTime{2024, 3, 31},
                                     Shell::LocalDateTime{2024, 10, 27}, Shell::LocalDateTime{2024, 3, 10}}) {
      const int64_t midnight = DateTimeUtil::DateTimeToTimeStamp(day);
      Shell::LocalDateTime next = day;
      // May run past the month's end, as in 32 March, so DateTimeToTimeStamp has to carry it over
      // to 1 April.
      ++next.day;
      const int64_t dayLength = DateTimeUtil::DateTimeToTimeStamp(next) - midnight;
      for (int64_t offset : {0, 1, 3600, 7200, 10800, 43200, 86399 - 3600, 86399 - 1}) {
        clock->SetUnixMilliseconds((midnight + offset) * 1000);
        const int64_t left = DateTimeUtil::ToNightStamp() - DateTimeUtil::TimeStamp();
        EXPECT_GE(left, 0) << name << " " << offset;
        // The bound can't shrink to dayLength on a 23-hour day. Offset 86398 is then already 3598
        // s into the next day, with 82801 s left, more than the 82800 s of the short day.
        EXPECT_LT(left, dayLength <= 86400 ? 86400 : dayLength) << name << " " << offset;
      }
      clock->SetUnixMilliseconds(midnight * 1000);
      EXPECT_EQ(TimeUtil::FormatTime(DateTimeUtil::ToNightStamp(), "HH:mm:ss"), "23:59:59") << name;
    }
  }
}

TEST_F(TimeTextsTest, StoredStampsThatAreNotWholeNumbersReadAsZero) {
  auto& store = Engine::Settings::Store();
  struct Case {
    const char* stored;
    int64_t read;
  };
  // The whole text must be a number that fits: trailing letters, a leading space, a fraction or
  // twenty digits, too many for int64_t, give 0 rather than a partial value.
  const Case cases[] = {{"1700000000", 1700000000}, {"-3", -3}, {"", 0}, {"abc", 0}, {"12abc", 0},
                        {" 12", 0}, {"1.5", 0}, {"99999999999999999999", 0}};
  for (const Case& c : cases) {
    store.SetString("LastFriendQuery", c.stored);
    EXPECT_EQ(TimeUtil::StoredStamp("LastFriendQuery"), c.read) << '"' << c.stored << '"';
  }
  // A key that isn't there reads like an empty one.
  store.DeleteKey("LastChatQuery");
  EXPECT_EQ(TimeUtil::StoredStamp("LastChatQuery"), 0);
}

}  // namespace
