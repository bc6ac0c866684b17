#pragma once
// The configured window in which house adverts are hidden: from a first to a
// last week day (0 Sunday to 6 Saturday; a window may pass the week's end)
// and, on those days, from a start hour up to, not including, an end hour.
#include <array>
#include <optional>
#include <vector>

#include "framework/json/JArray.h"

class AdShowTime {
 public:
  // Monday first, Sunday last.
  static constexpr std::array<int, 7> allWeekDays{1, 2, 3, 4, 5, 6, 0};

  // From [[startDay, endDay], [startHour, endHour]]; none when it is not of
  // that form or a day is outside 0 to 6.
  static std::optional<AdShowTime> From(const OriPlugin::Data::Json::JArray& hideTime);

  // Whether house adverts may be shown on that week day at that hour.
  bool IsShow(int weekDay, int hour) const;

  int StartDay = 0;
  int EndDay = 0;
  int StartHour = 0;
  int EndHour = 0;
  std::vector<int> weekDays;
};
