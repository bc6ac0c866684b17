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
  volume_ = Clamp01(volume);
  for (const Voice& voice : voices_) backend_->SetVolume(voice.id, volume_ * voice.scale);
}

void AudioPlayer::PlayOnce(const std::shared_ptr<const AudioClip>& clip, float scale) {
  if (!clip) return;
  // Forget the clips that have played through, so a player of many short
  // sounds keeps a short list.
  std::erase_if(voices_, [this](const Voice& voice) { return !backend_->IsSounding(voice.id); });
  const float clamped = Clamp01(scale);
  voices_.push_back({backend_->Play(*clip, volume_ * clamped), clamped});
}

void AudioPlayer::Stop() {
  for (const Voice& voice : voices_) backend_->Stop(voice.id);
  voices_.clear();
}

}  // namespace Engine
