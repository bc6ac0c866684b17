/*
 * Ready only fills RepeatDayMessage; Register later turns each entry into its first showing time
 * and hands it to the host, while Send does so for a single showing.
 */
#include "client/NotificationModule.h"

#include <algorithm>

#include "client/NativeModule.h"
#include "engine/Time.h"
#include "framework/localization/LocalizedUtil.h"

using OriPlugin::Localization::LocalizedUtil;

namespace {

std::time_t Now() { return static_cast<std::time_t>(Engine::Time::UnixSeconds()); }

}  // namespace

std::time_t NotificationTime::ToDateTime(std::time_t now) const {
  if (AddSecond != 0) return now + AddSecond;
  std::tm local{};
  localtime_r(&now, &local);
  if (Hour >= 0) local.tm_hour = Hour;
  local.tm_min = Minute >= 0 ? Minute : 0;
  local.tm_sec = Second >= 0 ? Second : 0;
  // Lets mktime work out daylight saving for the chosen hour instead of keeping that of now.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

// At 13:00 an entry for 12 moves to tomorrow, while one for 19 stays today.
std::time_t NotificationTime::NextDaily(std::time_t now) const {
  const std::time_t today = ToDateTime(now);
  if (AddSecond != 0 || today > now) return today;
  std::tm local{};
  localtime_r(&today, &local);
  // mktime carries day 32 into the next month, and the clock time holds across a daylight saving
  // change.
  ++local.tm_mday;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

void NotificationModule::Init(Action cb) {
  Clean();
  if (cb) cb();
}

void NotificationModule::Ready() {
  for (const int hour : {12, 19}) {
    NotificationInfo info{LocalizedUtil::t("NotificationModule_Title"), LocalizedUtil::t("NotificationModule_Ready_1"),
                          {}};
    info.Time.Hour = hour;
    info.Time.Minute = 0;
    AddRepeat(std::move(info));
  }
}

void NotificationModule::AddRepeat(NotificationInfo info) {
  // Entries equal in text and time are dropped, so a second Ready does not double them.
  if (std::find(RepeatDayMessage.begin(), RepeatDayMessage.end(), info) == RepeatDayMessage.end())
    RepeatDayMessage.push_back(std::move(info));
}

void NotificationModule::Register() {
  for (const NotificationInfo& info : RepeatDayMessage) Schedule(info, true);
}

void NotificationModule::Send(const NotificationInfo& info) { Schedule(info, false); }

void NotificationModule::Schedule(const NotificationInfo& info, bool repeat) {
  const std::time_t now = Now();
  const std::time_t at = repeat ? info.Time.NextDaily(now) : info.Time.ToDateTime(now);
  // The host takes milliseconds; widening first keeps the product from overflowing a 32-bit time.
  native_.LocalNotification(info.Title, info.Message, static_cast<int64_t>(at) * 1000, repeat);
}

void NotificationModule::Clean() { native_.CleanNotification(); }
