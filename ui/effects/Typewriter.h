#pragma once
// Reveals its text character by character on game time, with a typing
// sound per frame in which characters appear. Every enable starts the
// reveal again from no characters. The text widget's visible-character
// limit carries the count.
#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace OriUI {

class Typewriter : public Engine::Component {
 public:
  float delayBetweenSymbols = 0.1f;  // seconds per character
  std::vector<std::shared_ptr<const Engine::AudioClip>> typeSoundEffects;
  Engine::Ref<Engine::AudioSource> audioSourceForTypeEffect;

  // The reveal as a frame task: started anew on enable, stopped on disable.
  void PlayTypewriter();
  bool Revealing() const { return reveal_.IsRunning(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { reveal_.Cancel(); }

 private:
  bool RevealStep();  // true when the reveal is over
  int Due(int length) const;  // characters the timer has reached
  int Count() const { return _textComponent->VisibleCharacterLimit(); }

  float _timer = 0;
  Engine::Ref<Engine::Text> _textComponent;
  Engine::TaskHandle reveal_;
  int startFrame_ = 0;
};

}  // namespace OriUI
