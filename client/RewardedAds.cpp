/*
 * Passes rewarded-advert calls on to AdsModule. PlayVideo adds the sound handling around a video,
 * and ShowKibuAd reduces the module's yes-or-no result to a single reward call.
 */
#include "client/RewardedAds.h"

#include <utility>

#include "client/AdsModule.h"
#include "core/screens/AudioManager.h"

using OriPlugin::Data::Json::JObject;

// The empty placement asks whether any video is ready.
bool RewardedAds::IsVideoReady() const { return ads_.IsVideoReady(""); }

void RewardedAds::PlayVideo(const std::string& placement, std::function<void(const JObject& result)> onEnd) {
  ads_.ShowVideo(placement, [](const JObject&) { AudioManager::PauseForVideo(); },
                 [onEnd = std::move(onEnd)](const JObject& result) {
                   // Sound comes back before onEnd runs, and also when onEnd is empty.
                   AudioManager::ResumeAfterVideo();
                   if (onEnd) onEnd(result);
                 });
}

bool RewardedAds::IsKibuAdReady() const { return ads_.IsKibuAdReady(); }

void RewardedAds::ShowKibuAd(std::function<void()> onReward) {
  ads_.ShowKibuAd([onReward = std::move(onReward)](bool rewarded) {
    // An advert that ends without a reward gives the caller no call at all.
    if (rewarded && onReward) onReward();
  });
}

void RewardedAds::HideRemovable() {
  ads_.HideBanner();
  ads_.HideFloat();
  ads_.HideNative();
}
