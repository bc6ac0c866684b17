#pragma once
// The adverts as the player module uses them: the platform's rewarded
// videos, the publisher's house advert, and taking down what shows once the
// player has bought the removal of adverts.
#include <functional>
#include <string>

#include "framework/json/JObject.h"

class IRewardedAds {
 public:
  virtual ~IRewardedAds() = default;
  // A rewarded video of any placement is ready.
  virtual bool IsVideoReady() const = 0;
  // onEnd gets the host's result; "Status" true means watched to the end.
  virtual void PlayVideo(const std::string& placement,
                         std::function<void(const OriPlugin::Data::Json::JObject& result)> onEnd) = 0;
  virtual bool IsKibuAdReady() const = 0;
  // onReward runs when the house advert reports its reward.
  virtual void ShowKibuAd(std::function<void()> onReward) = 0;
  // Hides the banner, the floating and the native advert.
  virtual void HideRemovable() = 0;
};
