#pragma once
// The sound output the players hand their clips to. A null backend serves
// until a real one (SDL_mixer) is installed, and records what was played.
#include <cstdint>
#include <memory>

#include "engine/AudioClip.h"

namespace Engine {

// One clip sounding; ids are never reused, so stopping a voice that has
// already ended does nothing.
using VoiceId = uint64_t;

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // Starts the clip once at a volume in 0..1.
  virtual VoiceId Play(const AudioClip& clip, float volume) = 0;
  // Starts the clip over and over until it is stopped; one loop sounds at a
  // time, so a new one ends the last.
  virtual VoiceId PlayLooping(const AudioClip& clip, float volume) = 0;
  // A paused voice keeps its place and still counts as sounding.
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // False once the clip has played through or was stopped.
  virtual bool IsSounding(VoiceId voice) const = 0;

  // The backend new players use; the null backend until one is installed.
  static std::shared_ptr<IAudioBackend> Current();
  // An empty pointer installs a fresh null backend.
  static void Install(std::shared_ptr<IAudioBackend> backend);
};

}  // namespace Engine
