#include "core/screens/AudioManager.h"

void AudioManager::PlaySfx(const std::string& clipPath) {
  if (AudioManager* audio = Ins()) audio->SfxPlayer().Play(clipPath);
}
