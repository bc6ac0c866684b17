#pragma once
// A sound player on a scene object: plays clips once over its own player at
// its volume while it is enabled, or its own clip (looping when loop is set);
// stops what it started when disabled.
#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioPlayer.h"
#include "engine/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  float Volume() const { return player_.Volume(); }
  void SetVolume(float volume) { player_.SetVolume(volume); }

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;

  // A disabled source plays nothing.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
  // Stops what sounds and starts its own clip; a paused source continues instead.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return player_.IsPlaying() && !paused_; }

 protected:
  void OnDisable() override { Stop(); }

 private:
  AudioPlayer player_;
  bool paused_ = false;
};

}  // namespace Engine
