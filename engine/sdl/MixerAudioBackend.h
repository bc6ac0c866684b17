#pragma once
// Sound through SDL_mixer: every voice is a decoded clip on a mixer channel
// at its own volume. Opening fails without an audio device; Open then gives
// the null backend and says so once in the log.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/AudioBackend.h"

namespace Engine {

class MixerAudioBackend : public IAudioBackend {
 public:
  // The mixer backend, or the null backend when no device opens.
  static std::shared_ptr<IAudioBackend> Open();

  MixerAudioBackend() = default;
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  VoiceId Play(const AudioClip& clip, float volume) override { return Start(clip, volume, 0); }
  VoiceId PlayLooping(const AudioClip& clip, float volume) override { return Start(clip, volume, -1); }
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsSounding(VoiceId voice) const override;

 private:
  struct Voice {
    int channel;
    Mix_Chunk* chunk;
  };
  // loops: extra plays after the first, -1 for ever.
  VoiceId Start(const AudioClip& clip, float volume, int loops);
  // Frees the clips of voices that have ended.
  void Sweep();
  int FreeChannel();

  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelVoice_;  // the voice each channel plays last
  VoiceId next_ = 1;
};

}  // namespace Engine
