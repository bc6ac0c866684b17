/*
 * Loads the volume from the settings on Awake, writes it back on every SetVol, and consults it
 * before starting a clip. Both Play overloads end in the same place: the path version only
 * resolves the clip and passes it on.
 */
#include "screens/shell/AudioPlayer.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "framework/resources/UResources.h"

namespace Shell {
namespace {

// A stored text that is not a whole finite number reads as the default.
float StoredFloat(const std::string& key, float def) {
  const std::string text = Engine::Settings::Store().GetString(key);
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "0.5" is accepted, but "0.5x" stops early and gives the
  // default, as does "inf", which parses but is not finite.
  return text.empty() || error != std::errc() || stop != end || !std::isfinite(value) ? def : value;
}

void StoreFloat(const std::string& key, float value) {
  char text[32];
  // to_chars writes the shortest text that from_chars reads back to the same float, whatever the
  // locale.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  Engine::Settings::Store().SetString(key, std::string_view(text, static_cast<size_t>(end - text)));
}

}  // namespace

void AudioPlayer::Awake() {
  _source = GetComponent<Engine::AudioSource>();
  // saveKey and defalutVol must have their final values before this runs.
  _vol = StoredFloat(saveKey, defalutVol);
}

void AudioPlayer::SetVol(float value) {
  _vol = value;
  if (Engine::AudioSource* source = _source.Get()) {
    source->SetVolume(value);
    if (value == 0) source->Stop();
  }
  StoreFloat(saveKey, value);
}

// A sound missing from the resources is logged, not thrown into the click
// that asked for it.
void AudioPlayer::Play(const std::string& clipPath) {
  const auto clip = OriPlugin::Update::UResources::Load<Engine::AudioClip>(clipPath);
  if (!clip) {
    Engine::Log::Error("no sound " + clipPath);
    return;
  }
  Play(clip);
}

void AudioPlayer::Play(const std::shared_ptr<const Engine::AudioClip>& clip) {
  if (!clip) throw std::invalid_argument("clip");
  Engine::AudioSource* source = _source.Get();
  // Written as a negated comparison so that a NaN volume counts as silent too.
  if (!(_vol > 0) || !source) return;
  if (!source->loop) {
    source->PlayOneShot(clip);
    return;
  }
  source->Stop();
  source->clip = clip;
  source->Play();
}

}  // namespace Shell
