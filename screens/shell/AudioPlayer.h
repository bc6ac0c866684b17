#pragma once
// One of the sound root's players beside its audio source, with the player's
// volume kept as a plain stored float under saveKey. A volume of 0 plays
// nothing; the music's looping source changes clip, the others play clips
// over each other.
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Shell {

class AudioPlayer : public Engine::Component {
 public:
  std::string saveKey = "Vol";
  float defalutVol = 1;

  float Vol() const { return _vol; }
  // Takes the source along; exactly 0 stops it.
  void SetVol(float value);

  // The clip of that resource path (a patch first); none plays nothing.
  void Play(const std::string& clipPath);
  // A missing clip is an argument error.
  void Play(const std::shared_ptr<const Engine::AudioClip>& clip);

  Engine::AudioSource* Source() const { return _source.Get(); }

 protected:
  void Awake() override;

 private:
  float _vol = 1;
  Engine::Ref<Engine::AudioSource> _source;
};

}  // namespace Shell
