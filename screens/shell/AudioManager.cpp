/*
 * Builds the sound root from its template and steers the music player, picking a clip or pausing
 * around a video.
 */
#include "screens/shell/AudioManager.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Template.h"

namespace Shell {

AudioManager* AudioManager::Create() {
  return Engine::Template::Load("Sound/AudioManager")->Instantiate()->GetComponent<AudioManager>();
}

void AudioManager::PlayRandomMusic() {
  if (MusicList.empty() || !MusicPlayer) return;
  const int pick = Engine::Random::Shared().Range(0, static_cast<int>(MusicList.size()));
  MusicPlayer->Play(MusicList[static_cast<size_t>(pick)]);
}

void AudioManager::VideoPlayStart() {
  // Remembered so that VideoPlayCancel resumes only music that was paused here.
  musicIsOn = MusicPlayer && MusicPlayer->Vol() >= 1;
  if (!musicIsOn) return;
  if (Engine::AudioSource* source = MusicPlayer->Source()) source->Pause();
}

void AudioManager::VideoPlayCancel() {
  if (!musicIsOn || !MusicPlayer) return;
  // Goes to the source directly, because the player's own Play would start a clip afresh.
  if (Engine::AudioSource* source = MusicPlayer->Source()) source->Play();
}

}  // namespace Shell
