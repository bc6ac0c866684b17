/*
 * Turns Unix seconds into an age or a local date text, and reads stored stamps back. FormatTime
 * cuts the pattern into runs of one repeated character and lets Field translate a run; what Field
 * does not know is copied through.
 */
#include "screens/shell/TimeUtil.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "framework/localization/LocalizedUtil.h"

namespace Shell {

namespace {

using OriPlugin::Localization::LocalizedUtil;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kLongAfter = 2591999;  // a day short of 30 days

std::string Padded(int value, size_t width) {
  std::string text = std::to_string(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// The field a run of one format letter names, or none for a literal.
std::optional<std::string> Field(char letter, size_t run, const std::tm& local) {
  switch (letter) {
    // tm_year counts from 1900, so 124 gives "2024" for four letters and "24" for fewer.
    case 'y': return run >= 4 ? Padded(local.tm_year + 1900, 4) : Padded((local.tm_year + 1900) % 100, 2);
    case 'M': return Padded(local.tm_mon + 1, run >= 2 ? 2 : 1);
    case 'd': return Padded(local.tm_mday, run >= 2 ? 2 : 1);
    case 'H': return Padded(local.tm_hour, run >= 2 ? 2 : 1);
    case 'm': return Padded(local.tm_min, run >= 2 ? 2 : 1);
    case 's': return Padded(local.tm_sec, run >= 2 ? 2 : 1);
    default: return std::nullopt;
  }
}

}  // namespace

int64_t TimeUtil::Timestamp() { return Engine::Time::UnixSeconds(); }

std::string TimeUtil::TimeSpan(int64_t t) {
  const int64_t d = Timestamp() - t;
  // Rounds down to whole units: 119 seconds are 1 minute and 7199 seconds are 1 hour.
  const auto whole = [d](int64_t unit) { return std::floor(static_cast<double>(d) / static_cast<double>(unit)); };
  if (d < kMinute) return LocalizedUtil::t("TimeSpan_Second", static_cast<double>(d));
  if (d < kHour) return LocalizedUtil::t("TimeSpan_Min", whole(kMinute));
  if (d < kDay) return LocalizedUtil::t("TimeSpan_Hour", whole(kHour));
  // The limit is 30 * 86400 - 1: an age of 2591999 seconds still reads as 29 days, and 2592000
  // gets the long text.
  if (d > kLongAfter) return LocalizedUtil::t("TimeSpan_Long");
  return LocalizedUtil::t("TimeSpan_Day", whole(kDay));
}

std::string TimeUtil::FormatTime(int64_t timestamp, std::optional<std::string_view> format) {
  const std::string_view pattern = format.value_or("yyyy-MM-dd HH:mm:ss");
  const std::time_t when = static_cast<std::time_t>(timestamp);
  std::tm local{};
  localtime_r(&when, &local);
  std::string text;
  for (size_t i = 0; i < pattern.size();) {
    // "HH:mm" splits into the runs "HH", ":" and "mm", so five past nine becomes "09:05".
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == pattern[i]) ++run;
    if (auto field = Field(pattern[i], run, local)) text += *field;
    else text.append(run, pattern[i]);
    i += run;
  }
  return text;
}

int64_t TimeUtil::StoredStamp(std::string_view key) {
  const std::string text = Engine::Settings::Store().GetString(key);
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not fit and still reports success, so "12a"
  // would pass as 12 without the check that the whole text was used. Empty text and a number too
  // large for 64 bits report an error.
  return error == std::errc() && last == end ? value : 0;
}

}  // namespace Shell
