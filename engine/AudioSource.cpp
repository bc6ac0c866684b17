/*
 * Gates an AudioPlayer by the component's enabled state and tells a paused source from a stopped
 * one.
 */
#include "engine/AudioSource.h"

namespace Engine {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (IsActiveAndEnabled()) player_.PlayOnce(clip, volumeScale);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // Pause on a silent source sets paused_ too, so a voice must still be sounding for Play to
  // resume.
  if (paused_ && player_.IsPlaying()) {
    paused_ = false;
    player_.Resume();
    return;
  }
  Stop();
  if (loop) player_.PlayLoop(clip);
  else player_.PlayOnce(clip);
}

void AudioSource::Pause() {
  paused_ = true;
  player_.Pause();
}

void AudioSource::Stop() {
  paused_ = false;
  player_.Stop();
}

}  // namespace Engine
