#pragma once
// The client of the publisher's house-advert service and the holder of the
// current advert; it also tells whether house adverts may be shown now.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/AdShowTime.h"
#include "client/KibuAdInfo.h"
#include "engine/WWWForm.h"
#include "framework/json/JToken.h"

class KibuAds {
 public:
  using OnAd = std::function<void(bool success, std::shared_ptr<KibuAdInfo> ad, const std::string& error)>;
  using OnReply = std::function<void(bool success, const OriPlugin::Data::Json::JToken& data, const std::string& error)>;

  // The service answers within this or the request fails as timed out.
  static constexpr float kTimeOut = 20;

  // The service's base address is a setting of the build; tests point it elsewhere.
  static const std::string& BaseUrl();
  static void SetBaseUrl(std::string url);
  // The local time now; tests set their own clock. Empty restores the system's.
  static void SetClock(std::function<std::tm()> clock);
  static std::tm Now();
  // The form's "app_id" and "udid".
  static Engine::WWWForm AppForm();

  void Init();
  void GetAd(OnAd onDone);
  static void RequestAPI(const Engine::WWWForm& form, const std::string& url, OnReply onDone);
  bool IsShow();
  // The window test against the configuration, with or without a client of house adverts.
  static bool IsShowNow(std::optional<AdShowTime>* held = nullptr);

  std::shared_ptr<KibuAdInfo> AdInfo;
  std::optional<AdShowTime> ShowTime;

 private:
  // Replies that arrive after this client is gone reach nobody.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
