#pragma once
// What the client modules ask of the dialogs' layer: a tip, the busy
// indicator and the house-advert dialog. The layer sets these at start-up;
// while unset the modules carry on without showing anything.
#include <functional>
#include <string>

class ClientUI {
 public:
  static inline std::function<void(const std::string& text)> ShowTip;
  static inline std::function<void()> ShowWaiting;
  static inline std::function<void()> HideWaiting;
  // Opens the house-advert dialog; onReward hears whether the reward was granted.
  static inline std::function<void(std::function<void(bool)> onReward)> ShowKibuAdDialog;

  static void Tip(const std::string& text) {
    if (ShowTip) ShowTip(text);
  }
  static void Waiting(bool shown) {
    const auto& call = shown ? ShowWaiting : HideWaiting;
    if (call) call();
  }
  static void Reset() {
    ShowTip = nullptr;
    ShowWaiting = nullptr;
    HideWaiting = nullptr;
    ShowKibuAdDialog = nullptr;
  }
};
