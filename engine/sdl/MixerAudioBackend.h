#pragma once
// Sound through SDL_mixer: a clip played once is decoded whole onto a mixer
// channel at its own volume; a looping clip (the music) streams, decoded as it
// plays, so that starting it does not hold the frame; one loop sounds at a
// time. Opening fails without an audio device; Open then gives the null
// backend and says so once in the log.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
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

  VoiceId Play(const AudioClip& clip, float volume) override;
  // Ends the loop sounding before.
  VoiceId PlayLooping(const AudioClip& clip, float volume) override;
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
  struct Stream {
    VoiceId id = 0;
    std::string bytes;  // the clip's, read as it plays
    Mix_Music* music = nullptr;
  };
  bool IsStream(VoiceId voice) const { return voice != 0 && voice == stream_.id; }
  void EndStream();
  // Frees the clips of voices that have ended.
  void Sweep();
  int FreeChannel();

  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelVoice_;  // the voice each channel plays last
  Stream stream_;
  VoiceId next_ = 1;
};

}  // namespace Engine
