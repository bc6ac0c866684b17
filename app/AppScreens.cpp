/*
 * Plays a sound effect by loading its clip from the resource path and handing it to one shared
 * player.
 */
#include "app/AppScreens.h"

#include "engine/AudioClip.h"
#include "engine/Resources.h"

void AppAudioManager::Sfx::Play(const std::string& clipPath) {
  player_.PlayOnce(Engine::Resources::Load<Engine::AudioClip>(clipPath));
}
