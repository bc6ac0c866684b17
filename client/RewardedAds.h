/*
 * Adapts AdsModule to the IRewardedAds interface, so that callers depend on the interface alone.
 */
#pragma once
// The advert module as the player module's rewarded adverts.
#include "client/IRewardedAds.h"

class AdsModule;

class RewardedAds : public IRewardedAds {
 public:
  explicit RewardedAds(AdsModule& ads) : ads_(ads) {}

  bool IsVideoReady() const override;
  void PlayVideo(const std::string& placement,
                 std::function<void(const OriPlugin::Data::Json::JObject& result)> onEnd) override;
  bool IsKibuAdReady() const override;
  void ShowKibuAd(std::function<void()> onReward) override;
  void HideRemovable() override;

 private:
  // Held by reference and not owned: the AdsModule must outlive this object.
  AdsModule& ads_;
};
