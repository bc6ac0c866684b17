/*
 * Simulates playback with tables of sounding and paused voices plus a history of plays and stops.
 * It also holds the shared slot for the current backend, which falls back to a silent one when
 * null is installed.
 */
#include "engine/NullAudioBackend.h"

namespace Engine {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume) { return Start(clip, volume, false); }

VoiceId NullAudioBackend::PlayLooping(const AudioClip& clip, float volume) {
  // Only one loop started here sounds at a time. On the first call loop_ is 0, which matches no
  // voice because numbering starts at 1.
  Stop(loop_);
  return loop_ = Start(clip, volume, true);
}

VoiceId NullAudioBackend::Start(const AudioClip& clip, float volume, bool loop) {
  const VoiceId voice = next_++;
  played_.push_back({clip.Name(), volume, voice, loop});
  sounding_[voice] = volume;
  return voice;
}

void NullAudioBackend::Pause(VoiceId voice) {
  if (IsSounding(voice)) paused_.insert(voice);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = sounding_.find(voice); it != sounding_.end()) it->second = volume;
}

void NullAudioBackend::Stop(VoiceId voice) {
  paused_.erase(voice);
  // Only a voice that was still sounding is recorded, so a repeated stop or one after Finish adds
  // nothing.
  if (sounding_.erase(voice) > 0) stopped_.push_back(voice);
}

std::optional<float> NullAudioBackend::VolumeOf(VoiceId voice) const {
  const auto it = sounding_.find(voice);
  return it == sounding_.end() ? std::nullopt : std::optional<float>(it->second);
}

namespace {
std::shared_ptr<IAudioBackend>& Slot() {
  static std::shared_ptr<IAudioBackend> backend = std::make_shared<NullAudioBackend>();
  return backend;
}
}  // namespace

std::shared_ptr<IAudioBackend> IAudioBackend::Current() { return Slot(); }

void IAudioBackend::Install(std::shared_ptr<IAudioBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

}  // namespace Engine
