/*
 * Blends the volume of an audio source and switches the source on or off to match. Every access
 * goes through audioSource, which looks the source up on demand.
 */
#include "ui/tween/TweenVolume.h"

#include "engine/Log.h"

namespace OriUI {

// A failed lookup is not remembered, so a later call searches, and may log, again.
Engine::AudioSource* TweenVolume::audioSource() const {
  if (!mSource) {
    mSource = GetComponent<Engine::AudioSource>();
    if (!mSource) {
      Engine::Log::Error("TweenVolume needs an AudioSource to work with", this);
      const_cast<TweenVolume*>(this)->SetEnabled(false);
    }
  }
  return mSource.Get();
}

float TweenVolume::value() const {
  const Engine::AudioSource* source = audioSource();
  return source ? source->Volume() : 0.0f;
}

void TweenVolume::SetValue(float volume) {
  if (Engine::AudioSource* source = audioSource()) source->SetVolume(volume);
}

void TweenVolume::OnUpdate(float factor, bool) {
  SetValue(from * (1 - factor) + to * factor);
  // The comparison is strict, so a volume of exactly 0.01f switches the source off; a later rise
  // switches it on again.
  if (Engine::AudioSource* source = audioSource()) source->SetEnabled(source->Volume() > 0.01f);
}

TweenVolume* TweenVolume::Begin(Engine::GameObject* go, float duration, float targetVolume) {
  // Unlike a bare Begin, a zero duration also lands on the new target volume.
  return BeginFromCurrent<TweenVolume>(go, duration, targetVolume);
}

}  // namespace OriUI
