#pragma once
// The screen services the match controller reaches, in the small form the
// desktop game needs until the shell's screens land: a toast that shows its
// text over the board for a while, and the sound root's effects player.
#include <string>

#include "core/screens/AudioManager.h"
#include "core/screens/CommonTip.h"
#include "engine/AudioPlayer.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Text;
}

// Shows each tip on its text widget for a few seconds.
class AppTip : public Engine::Component, public CommonTip {
 public:
  Engine::Ref<Engine::Text> label;
  static constexpr float kShownSeconds = 2.5f;

 protected:
  void ShowText(const std::string& text) override;
  void Update() override;

 private:
  float hideAt_ = 0;
};

class AppAudioManager : public AudioManager {
 public:
  ISfxPlayer& SfxPlayer() override { return sfx_; }

 private:
  class Sfx : public ISfxPlayer {
   public:
    void Play(const std::string& clipPath) override;

   private:
    Engine::AudioPlayer player_;
  };
  Sfx sfx_;
};
