#include "client/RewardedAds.h"

#include <utility>

#include "client/AdsModule.h"

using OriPlugin::Data::Json::JObject;

// The empty placement asks whether any video is ready.
bool RewardedAds::IsVideoReady() const { return ads_.IsVideoReady(""); }

void RewardedAds::PlayVideo(const std::string& placement, std::function<void(const JObject& result)> onEnd) {
  // The sound root plays no music, so nothing pauses at the start.
  ads_.ShowVideo(placement, nullptr, [onEnd = std::move(onEnd)](const JObject& result) {
    if (onEnd) onEnd(result);
  });
}

bool RewardedAds::IsKibuAdReady() const { return ads_.IsKibuAdReady(); }

void RewardedAds::ShowKibuAd(std::function<void()> onReward) {
  ads_.ShowKibuAd([onReward = std::move(onReward)](bool rewarded) {
    if (rewarded && onReward) onReward();
  });
}

void RewardedAds::HideRemovable() {
  ads_.HideBanner();
  ads_.HideFloat();
  ads_.HideNative();
}
