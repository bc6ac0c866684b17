#pragma once
// The busy indicator: it covers the screen from the first Show, invisible,
// and appears after a second of real time. Shows are counted, so it goes
// only when the last blocking request has ended.
#include "screens/shell/FadeSequence.h"
#include "ui/stack/Singleton.h"

namespace Shell {

class WaitTip : public Singleton<WaitTip> {
 public:
  static constexpr float kDelay = 1.0f, kFadeIn = 0.1f;

  // Made on the toast stack on first use; nothing without that stack.
  static void Show();
  static void Hide();
  int Shown() const { return shown_; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Open();
  void Close();

  FadeSequence se;
  int shown_ = 0;
};

}  // namespace Shell
