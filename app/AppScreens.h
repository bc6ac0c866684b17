#pragma once
// The sound root's effects player, in the small form the desktop game needs
// until the audio screens land.
#include <string>

#include "core/screens/AudioManager.h"
#include "engine/AudioPlayer.h"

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
