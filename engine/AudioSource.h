#pragma once
// A sound source sitting on a scene object; what tweens need of it is its
// volume and whether it is switched on.
#include "engine/Component.h"
#include "engine/Mathf.h"

namespace Engine {

class AudioSource : public Component {
 public:
  float Volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume) { volume_ = Mathf::Clamp01(volume); }

 private:
  float volume_ = 1;
};

}  // namespace Engine
