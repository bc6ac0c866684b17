#pragma once
// Two daily local notifications that the host shows while the game is in
// the background: scheduled when the game pauses, cleared when it resumes.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "client/BaseModule.h"

class NativeModule;

struct NotificationTime {
  int Hour = -1;
  int Minute = -1;
  int Second = -1;
  int AddSecond = 0;  // seconds from now; 0 = not used

  // Now plus AddSecond when set; else today at Hour (unset: this hour),
  // Minute and Second (unset: 0), local time.
  std::time_t ToDateTime(std::time_t now) const;
  int64_t ToTimeMillis(std::time_t now) const { return static_cast<int64_t>(ToDateTime(now)) * 1000; }
  // The first showing of a daily entry: today's time, or tomorrow's once
  // today's has passed (a past time would be shown at once or never).
  std::time_t NextDaily(std::time_t now) const;
  friend bool operator==(const NotificationTime&, const NotificationTime&) = default;
};

struct NotificationInfo {
  std::string Title;
  std::string Message;
  NotificationTime Time;
  friend bool operator==(const NotificationInfo&, const NotificationInfo&) = default;
};

class NotificationModule : public BaseModule {
 public:
  explicit NotificationModule(NativeModule& native) : native_(native) {}

  void Init(Action cb) override;
  void Ready() override;
  void Destroy() override {}

  void Register();
  void Send(const NotificationInfo& info);
  void Clean();

  std::vector<NotificationInfo> RepeatDayMessage;

 private:
  void AddRepeat(NotificationInfo info);
  void Schedule(const NotificationInfo& info, bool repeat);

  NativeModule& native_;
};
