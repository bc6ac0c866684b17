#pragma once
// A sound player: plays clips once at its volume and stops what it started.
#include <memory>
#include <vector>

#include "engine/AudioBackend.h"

namespace Engine {

class AudioPlayer {
 public:
  explicit AudioPlayer(std::shared_ptr<IAudioBackend> backend = IAudioBackend::Current());
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  float Volume() const { return volume_; }
  // Clamped to 0..1; clips already sounding follow the change.
  void SetVolume(float volume);

  // Plays the clip once at the player's volume times scale (0..1); a missing
  // clip plays nothing.
  void PlayOnce(const std::shared_ptr<const AudioClip>& clip, float scale = 1);
  // Plays the clip over and over until stopped.
  void PlayLoop(const std::shared_ptr<const AudioClip>& clip, float scale = 1);
  // Holds and continues every clip this player started.
  void Pause();
  void Resume();
  // Whether a clip it started still sounds (paused ones too).
  bool IsPlaying() const;
  // Stops every clip this player started.
  void Stop();

 private:
  struct Voice {
    VoiceId id;
    float scale;
  };

  void Start(const std::shared_ptr<const AudioClip>& clip, float scale, bool loop);

  std::shared_ptr<IAudioBackend> backend_;
  float volume_ = 1;
  std::vector<Voice> voices_;
};

}  // namespace Engine
