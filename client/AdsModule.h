#pragma once
// The one facade for adverts: the host's banners, interstitials, rewarded
// videos, native, floating and box adverts by placement, and in TV mode the
// publisher's house adverts. Banner, interstitial and floating adverts are
// dropped once the player has bought their removal.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/BaseModule.h"
#include "client/IPlayerWallet.h"
#include "client/KibuAds.h"
#include "client/NativeModule.h"
#include "client/RewardedAds.h"

class ClientConfig;

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

class AdsModule : public BaseModule {
 public:
  using Handler = NativeModule::Handler;
  // The player's wallet at the moment of the call; none reads as adverts not removed.
  using WalletAccess = std::function<IPlayerWallet*()>;

  AdsModule(NativeModule& native, const ClientConfig& config, WalletAccess wallet);
  ~AdsModule() override;

  void Init(Action cb) override;
  void Ready() override;
  void Destroy() override {}

  void ShowBanner(const std::string& placement);
  void HideBanner();
  void ShowInter(const std::string& placement, Handler start, Handler finish);
  void ShowVideo(const std::string& placement, Handler start, Handler finish);
  bool IsVideoReady(const std::string& placement);
  void ShowNative(const Engine::RectTransform* rect, const Engine::Camera* camera, const std::string& placement);
  void HideNative();
  void ShowFloat(const Engine::RectTransform* rect, const Engine::Camera* camera, const std::string& placement);
  void HideFloat();
  void ShowBox(const Engine::RectTransform* rect, const Engine::Camera* camera, const std::string& placement);
  void HideBox();

  bool IsKibuAdReady() const;
  std::shared_ptr<::KibuAdInfo> KibuAdInfo() const;
  void CloseKibuAd();
  void ShowKibuAd(std::function<void(bool)> onReward);

  // "left|top|width|height" of the widget as fractions of the screen, top from the upper edge.
  static std::string GetCornerInfo(const Engine::RectTransform& rect, const Engine::Camera* camera);

  // The house-advert client; none outside TV mode.
  KibuAds* Kibu() const { return kibuAds_.get(); }
  // This module as the player module's rewarded adverts.
  IRewardedAds& Rewarded() { return rewarded_; }

 private:
  bool Removed() const;
  std::optional<std::string> RectText(const Engine::RectTransform* rect, const Engine::Camera* camera,
                                      const char* operation) const;
  void OpenKibuAd(std::function<void(bool)> onReward) const;

  NativeModule& native_;
  const ClientConfig& config_;
  WalletAccess wallet_;
  std::unique_ptr<KibuAds> kibuAds_;
  RewardedAds rewarded_{*this};
};
