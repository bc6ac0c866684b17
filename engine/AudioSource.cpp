#include "engine/AudioSource.h"

namespace Engine {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (IsActiveAndEnabled()) player_.PlayOnce(clip, volumeScale);
}

}  // namespace Engine
