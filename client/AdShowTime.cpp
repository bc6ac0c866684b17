#include "client/AdShowTime.h"

#include <algorithm>

using OriPlugin::Data::Json::JArray;

namespace {

std::optional<size_t> PositionOf(int day) {
  const auto& days = AdShowTime::allWeekDays;
  const auto* it = std::find(days.begin(), days.end(), day);
  if (it == days.end()) return std::nullopt;
  return static_cast<size_t>(it - days.begin());
}

}  // namespace

std::optional<AdShowTime> AdShowTime::From(const JArray& hideTime) {
  if (!hideTime.IsArray() || hideTime.Count() < 2) return std::nullopt;
  const JArray days = hideTime[0].OptArray(nullptr);
  const JArray hours = hideTime[1].OptArray(nullptr);
  if (!days.IsArray() || !hours.IsArray() || days.Count() < 2 || hours.Count() < 2) return std::nullopt;
  AdShowTime time;
  time.StartDay = days[0].OptInt(-1);
  time.EndDay = days[1].OptInt(-1);
  time.StartHour = hours[0].OptInt(0);
  time.EndHour = hours[1].OptInt(0);
  const auto start = PositionOf(time.StartDay);
  const auto end = PositionOf(time.EndDay);
  if (!start || !end) return std::nullopt;
  // An end before the start passes the week's end: Monday up to the end, then the start up to Sunday.
  for (size_t i = 0; i < allWeekDays.size(); ++i) {
    const bool inside = *end < *start ? (i <= *end || i >= *start) : (i >= *start && i <= *end);
    if (inside) time.weekDays.push_back(allWeekDays[i]);
  }
  return time;
}

bool AdShowTime::IsShow(int weekDay, int hour) const {
  if (std::find(weekDays.begin(), weekDays.end(), weekDay) == weekDays.end()) return true;
  // A start after the end passes midnight: hidden from the start to the day's end and from its start to the end.
  if (StartHour > EndHour) return hour < StartHour && hour >= EndHour;
  return hour < StartHour || hour >= EndHour;
}
