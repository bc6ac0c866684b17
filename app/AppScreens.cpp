#include "app/AppScreens.h"

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

void AppTip::ShowText(const std::string& text) {
  Engine::Log::Info("Tip: " + text);
  Engine::Text* shown = label.Get();
  if (!shown) return;
  shown->SetText(text);
  shown->gameObject()->SetActive(true);
  hideAt_ = Engine::Time::UnscaledTime() + kShownSeconds;
}

void AppTip::Update() {
  Engine::Text* shown = label.Get();
  if (shown && shown->gameObject()->ActiveSelf() && Engine::Time::UnscaledTime() >= hideAt_)
    shown->gameObject()->SetActive(false);
}

void AppAudioManager::Sfx::Play(const std::string& clipPath) {
  player_.PlayOnce(Engine::Resources::Load<Engine::AudioClip>(clipPath));
}
