/*
 * Checks when local notifications fall due, first through a running client and then on
 * NotificationTime alone. The client test fixes the clock, starts the client and pauses the
 * application, since pausing is what hands the entries to the host. It then compares the scheduled
 * times, in milliseconds, with local moments built by LocalAt.
 */
#include "client/NotificationModule.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <utility>

#include "engine/Application.h"
#include "engine/Time.h"
#include "tests/client/ClientFixture.h"

namespace Gomoku::Test {
namespace {

// A local moment of 10 March 2026 (day 0) or a later day.
std::time_t LocalAt(int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = 126;
  tm.tm_mon = 2;
  tm.tm_mday = 10 + day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  // Lets mktime work out daylight saving for that date, so the hours are right in any time zone.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

using NotificationModuleTest = ClientTest;

TEST_F(NotificationModuleTest, DailyEntriesAreScheduledAtTheirNextTimeToCome) {
  struct Case {
    int hour, minute;
    int noonDay, eveningDay;  // 0 today, 1 tomorrow
  };
  bool first = true;
  // At 12:30 noon has passed, so that entry moves to tomorrow while 19:00 stays today. Exactly
  // 12:00 also counts as passed.
  for (const Case& c : {Case{11, 0, 0, 0}, Case{12, 30, 1, 0}, Case{20, 0, 1, 1}, Case{12, 0, 1, 0}}) {
    if (!std::exchange(first, false)) {
      TearDown();
      SetUp();
    }
    auto clock = std::make_shared<Engine::ManualClock>(static_cast<int64_t>(LocalAt(0, c.hour, c.minute)) * 1000);
    Engine::Time::SetClock(clock);
    Client* client = Start();
    Frames(2);
    ASSERT_TRUE(Client::IsInited());
    Engine::Application::Pause();
    const auto scheduled = host->CallsTo(IdOf("localNotification"));
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(std::get<std::int64_t>(scheduled[0].args[2]), LocalAt(c.noonDay, 12, 0) * 1000LL) << c.hour;
    EXPECT_EQ(std::get<std::int64_t>(scheduled[1].args[2]), LocalAt(c.eveningDay, 19, 0) * 1000LL) << c.hour;
    EXPECT_TRUE(std::get<bool>(scheduled[0].args[3]));
    Engine::Application::Resume();
    client->Destroy();
    Frames(1);
  }
}

TEST(NotificationTimeTest, AOneShotKeepsTodayAndAddSecondCountsFromNow) {
  const std::time_t now = LocalAt(0, 20, 0);
  NotificationTime noon;
  noon.Hour = 12;
  EXPECT_EQ(noon.ToDateTime(now), LocalAt(0, 12, 0));
  NotificationTime later;
  later.AddSecond = 90;
  EXPECT_EQ(later.NextDaily(now), now + 90);
}

}  // namespace
}  // namespace Gomoku::Test
