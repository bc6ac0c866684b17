/*
 * Converts between local calendar time and Unix seconds through the C library, using the device's
 * time zone.
 */
#include "screens/shell/DateTimeUtil.h"

#include <ctime>

#include "engine/Time.h"

namespace Shell {

int64_t DateTimeUtil::TimeStamp() { return Engine::Time::UnixSeconds(); }

int64_t DateTimeUtil::DateTimeToTimeStamp(const LocalDateTime& dateTime) {
  std::tm local{};
  // The tm struct counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
  local.tm_year = dateTime.year - 1900;
  local.tm_mon = dateTime.month - 1;
  local.tm_mday = dateTime.day;
  local.tm_hour = dateTime.hour;
  local.tm_min = dateTime.minute;
  local.tm_sec = dateTime.second;
  local.tm_isdst = -1;  // the zone's own rule for that date
  return static_cast<int64_t>(std::mktime(&local));
}

int64_t DateTimeUtil::ToNightStamp() {
  const std::time_t now = static_cast<std::time_t>(TimeStamp());
  std::tm local{};
  localtime_r(&now, &local);
  // Built from the calendar date rather than by adding seconds, so days of 23 or 25 hours also end
  // correctly.
  return DateTimeToTimeStamp({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 23, 59, 59});
}

}  // namespace Shell
