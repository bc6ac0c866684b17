#pragma once
// The sound root as the game core and the client use it: the effects
// player, and the music held while a video advert plays.
#include <string>

#include "core/screens/Published.h"

class ISfxPlayer {
 public:
  virtual ~ISfxPlayer() = default;
  // Loads the clip of that resource path and plays it once, unless the
  // player's stored volume is 0.
  virtual void Play(const std::string& clipPath) = 0;
};

class AudioManager : public Published<AudioManager> {
 public:
  virtual ISfxPlayer& SfxPlayer() = 0;
  virtual void VideoPlayStart() = 0;
  virtual void VideoPlayCancel() = 0;

  // Plays on the effects player when a sound root exists.
  static void PlaySfx(const std::string& clipPath);
  // Pause and resume the music around a video advert when a sound root exists.
  static void PauseForVideo();
  static void ResumeAfterVideo();
};
