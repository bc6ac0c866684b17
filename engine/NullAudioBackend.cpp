#include "engine/NullAudioBackend.h"

namespace Engine {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume) {
  const VoiceId voice = next_++;
  played_.push_back({clip.Name(), volume, voice});
  sounding_[voice] = volume;
  return voice;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = sounding_.find(voice); it != sounding_.end()) it->second = volume;
}

void NullAudioBackend::Stop(VoiceId voice) {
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
