#pragma once
// A backend without sound output that records every call (tests, headless runs).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace Engine {

class NullAudioBackend : public IAudioBackend {
 public:
  struct Played {
    std::string clip;  // the clip's name
    float volume;
    VoiceId voice;
    bool loop;
  };

  VoiceId Play(const AudioClip& clip, float volume) override;
  VoiceId PlayLooping(const AudioClip& clip, float volume) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override { paused_.erase(voice); }
  bool IsPaused(VoiceId voice) const { return paused_.count(voice) > 0; }
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsSounding(VoiceId voice) const override { return sounding_.count(voice) > 0; }
  // Ends a voice as if its clip had played through.
  void Finish(VoiceId voice) { sounding_.erase(voice); }

  const std::vector<Played>& PlayedClips() const { return played_; }
  const std::vector<VoiceId>& Stopped() const { return stopped_; }
  // The volume a voice sounds at now; none once it was stopped.
  std::optional<float> VolumeOf(VoiceId voice) const;

 private:
  std::vector<Played> played_;
  std::vector<VoiceId> stopped_;
  VoiceId Start(const AudioClip& clip, float volume, bool loop);

  std::map<VoiceId, float> sounding_;
  std::set<VoiceId> paused_;
  VoiceId loop_ = 0;
  VoiceId next_ = 1;
};

}  // namespace Engine
