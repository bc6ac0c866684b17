#pragma once
// Fades the volume of the object's audio source; the source plays exactly
// while its volume is above 0.01.
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "ui/tween/UITweener.h"

namespace OriUI {

class TweenVolume : public UITweener {
 public:
  float from = 1;
  float to = 1;

  // 0 without a source (which also logs and switches the tween off).
  float value() const;
  void SetValue(float volume);

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

  static TweenVolume* Begin(Engine::GameObject* go, float duration, float targetVolume);

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  Engine::AudioSource* audioSource() const;
  mutable Engine::Ref<Engine::AudioSource> mSource;
};

}  // namespace OriUI
