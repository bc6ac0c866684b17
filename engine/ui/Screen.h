#pragma once
// The display's size in pixels and how soon it dims. The front-end sets the
// size and honours the sleep time-out; tests choose a size.
#include <optional>

#include "engine/Rect.h"

namespace Engine {

class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static void SetResolution(int width, int height) {
    width_ = width;
    height_ = height;
  }

  // The part free of notches, rounded corners and system bars, in pixels
  // from the lower left; the whole display unless the front-end narrows it.
  static Rect SafeArea() { return safeArea_ ? *safeArea_ : Rect{0, 0, float(width_), float(height_)}; }
  static void SetSafeArea(const Rect& area) { safeArea_ = area; }
  static void ClearSafeArea() { safeArea_.reset(); }

  // Seconds without input before the display dims, or one of these.
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  static int SleepTimeout() { return sleepTimeout_; }
  static void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline int sleepTimeout_ = SystemSetting;
  static inline std::optional<Rect> safeArea_;
};

}  // namespace Engine
