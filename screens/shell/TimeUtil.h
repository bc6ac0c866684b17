#pragma once
// Unix-second time stamps and the texts that tell how long ago one lies.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Shell {

class TimeUtil {
 public:
  // The device's wall clock, Unix seconds.
  static int64_t Timestamp();
  // "59 seconds ago" ... "29 days ago", then the long text from 30 days on.
  static std::string TimeSpan(int64_t t);
  // Local date and time; the format's letters as in "yyyy-MM-dd HH:mm:ss"
  // (the default): yyyy yy MM M dd d HH H mm m ss s, anything else literal.
  static std::string FormatTime(int64_t timestamp, std::optional<std::string_view> format = std::nullopt);
  // A plain stored setting holding Unix seconds as text; absent, empty or
  // not a whole number reads as 0.
  static int64_t StoredStamp(std::string_view key);
};

}  // namespace Shell
