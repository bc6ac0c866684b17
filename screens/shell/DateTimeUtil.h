#pragma once
// Unix-second time stamps of local dates and times, and the end of the
// local day (where the daily limits reset).
#include <cstdint>

namespace Shell {

// A local calendar date and time; month 1 to 12.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class DateTimeUtil {
 public:
  static int64_t TimeStamp();
  static int64_t DateTimeToTimeStamp(const LocalDateTime& dateTime);
  // Today 23:59:59 local time.
  static int64_t ToNightStamp();
};

}  // namespace Shell
