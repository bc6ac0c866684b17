/*
 * Looks up the sound root at click time, so a click without one is silent.
 */
#include "screens/shell/AutoAudioBtn.h"

#include "screens/shell/AudioManager.h"

namespace Shell {

void AutoAudioBtn::OnPointerClick(Engine::PointerEventData&) {
  AudioManager* audio = AudioManager::Ins();
  if (audio && audio->SfxPlayer) audio->SfxPlayer->Play(AudioClipPath);
}

}  // namespace Shell
