/*
 * Turns play requests into backend voices and remembers each voice with its own scale, so that
 * later volume, pause and stop calls reach just the voices this player started. Voices that have
 * ended stay listed until the next Start or Stop, which is why IsPlaying asks the backend and not
 * the list.
 */
#include "engine/AudioPlayer.h"

#include <algorithm>

namespace Engine {
namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}  // namespace

AudioPlayer::AudioPlayer(std::shared_ptr<IAudioBackend> backend) : backend_(std::move(backend)) {}

// A destroyed player leaves nothing sounding behind it.
AudioPlayer::~AudioPlayer() { Stop(); }

void AudioPlayer::SetVolume(float volume) {
  // Scale and volume are kept apart: a voice started at scale 0.5 goes to 0.2 when the volume
  // becomes 0.4.
  volume_ = Clamp01(volume);
  for (const Voice& voice : voices_) backend_->SetVolume(voice.id, volume_ * voice.scale);
}

void AudioPlayer::PlayOnce(const std::shared_ptr<const AudioClip>& clip, float scale) { Start(clip, scale, false); }

void AudioPlayer::PlayLoop(const std::shared_ptr<const AudioClip>& clip, float scale) { Start(clip, scale, true); }

void AudioPlayer::Start(const std::shared_ptr<const AudioClip>& clip, float scale, bool loop) {
  if (!clip) return;
  // Forget the clips that have played through, so a player of many short
  // sounds keeps a short list.
  std::erase_if(voices_, [this](const Voice& voice) { return !backend_->IsSounding(voice.id); });
  const float clamped = Clamp01(scale);
  const float volume = volume_ * clamped;
  voices_.push_back({loop ? backend_->PlayLooping(*clip, volume) : backend_->Play(*clip, volume), clamped});
}

void AudioPlayer::Pause() {
  for (const Voice& voice : voices_) backend_->Pause(voice.id);
}

void AudioPlayer::Resume() {
  for (const Voice& voice : voices_) backend_->Resume(voice.id);
}

bool AudioPlayer::IsPlaying() const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [this](const Voice& voice) { return backend_->IsSounding(voice.id); });
}

void AudioPlayer::Stop() {
  for (const Voice& voice : voices_) backend_->Stop(voice.id);
  // With the list empty, a second Stop, such as the destructor's, does nothing.
  voices_.clear();
}

}  // namespace Engine
