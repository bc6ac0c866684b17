#include "screens/match/AdSound.h"

#include <utility>

#include "core/screens/AudioManager.h"

namespace Match {

AdsModule::Handler PauseMusicForAd() {
  return [](const OriPlugin::Data::Json::JObject&) { AudioManager::PauseForVideo(); };
}

AdsModule::Handler ResumeMusicAfterAd(AdsModule::Handler then) {
  return [then = std::move(then)](const OriPlugin::Data::Json::JObject& answer) {
    AudioManager::ResumeAfterVideo();
    if (then) then(answer);
  };
}

}  // namespace Match
