/*
 * Forwards sound requests to the published sound root, and does nothing when Ins() gives null.
 */
#include "core/screens/AudioManager.h"

void AudioManager::PlaySfx(const std::string& clipPath) {
  if (AudioManager* audio = Ins()) audio->SfxPlayer().Play(clipPath);
}

void AudioManager::PauseForVideo() {
  if (AudioManager* audio = Ins()) audio->VideoPlayStart();
}

void AudioManager::ResumeAfterVideo() {
  if (AudioManager* audio = Ins()) audio->VideoPlayCancel();
}
