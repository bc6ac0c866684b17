#pragma once
// A sound player on a scene object: plays clips once over its own player at
// its volume while it is enabled; stops what it started when disabled.
#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioPlayer.h"
#include "engine/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  float Volume() const { return player_.Volume(); }
  void SetVolume(float volume) { player_.SetVolume(volume); }

  // A disabled source plays nothing.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
  void Stop() { player_.Stop(); }

 protected:
  void OnDisable() override { Stop(); }

 private:
  AudioPlayer player_;
};

}  // namespace Engine
