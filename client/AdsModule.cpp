/*
 * Routes advert requests to the host through NativeModule, turning a widget's rectangle into text
 * first where the host must place an advert over it. The wallet is asked at the moment of each
 * gated call, so a purchase takes effect without telling this module. House adverts take a
 * separate path: Ready creates their client in TV mode, and the methods that use it allow for its
 * absence.
 */
#include "client/AdsModule.h"

#include <charconv>
#include <utility>

#include "client/ClientConfig.h"
#include "client/ClientUI.h"
#include "engine/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace {

// to_chars writes the fewest digits that read back as the same float, with a point whatever the
// locale, so 0.25f gives "0.25". It adds no terminator, hence the string ends at result.ptr.
std::string Shortest(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Without a camera the corner is taken to be in screen pixels already: x 960 on a screen 1920 wide
// gives 0.5.
Engine::Vector3 ToViewport(Engine::Vector3 corner, const Engine::Camera* camera) {
  if (camera) return camera->ScreenToViewportPoint(camera->WorldToScreenPoint(corner));
  return {corner.x / static_cast<float>(Engine::Screen::Width()), corner.y / static_cast<float>(Engine::Screen::Height()),
          corner.z};
}

}  // namespace

AdsModule::AdsModule(NativeModule& native, const ClientConfig& config, WalletAccess wallet)
    : native_(native), config_(config), wallet_(std::move(wallet)) {}

AdsModule::~AdsModule() = default;

void AdsModule::Init(Action cb) {
  // The rest of the start-up need not wait for the host's advert system.
  if (cb) cb();
  // When start-up runs through Client, cb starts the following modules inside this call. If they
  // all call back at once, even Ready has run before this line.
  native_.InitAds();
}

void AdsModule::Ready() {
  if (!config_.tvMode) return;
  kibuAds_ = std::make_unique<KibuAds>();
  kibuAds_->Init();
}

// The pointer is fetched on every call and not kept, because Client creates this module before the
// player module and it is null until then.
bool AdsModule::Removed() const {
  const IPlayerWallet* wallet = wallet_ ? wallet_() : nullptr;
  return wallet && wallet->RemovedAD();
}

void AdsModule::ShowBanner(const std::string& placement) {
  if (!Removed()) native_.ShowBannerAds(placement);
}

void AdsModule::HideBanner() {
  if (!Removed()) native_.HideBannerAds();
}

// After removal both handlers are dropped uncalled, so a caller cannot count on finish to continue
// its flow.
void AdsModule::ShowInter(const std::string& placement, Handler start, Handler finish) {
  if (!Removed()) native_.ShowInterAds(placement, std::move(start), std::move(finish));
}

// Videos skip the removal check, so they still reach the host for a player who has removed
// adverts.
void AdsModule::ShowVideo(const std::string& placement, Handler start, Handler finish) {
  native_.ShowVideoAds(placement, std::move(start), std::move(finish));
}

bool AdsModule::IsVideoReady(const std::string& placement) { return native_.IsVideoAdsReady(placement); }

std::string AdsModule::GetCornerInfo(const Engine::RectTransform& rect, const Engine::Camera* camera) {
  const auto corners = rect.GetWorldCorners();
  const Engine::Vector3 topLeft = ToViewport(corners[1], camera);
  const Engine::Vector3 bottomRight = ToViewport(corners[3], camera);
  // Viewport y grows upwards, so the top is turned over with 1 - y. Corners (0.25, 0.75) and
  // (0.75, 0.25) give "0.25|0.25|0.5|0.5".
  return Shortest(topLeft.x) + "|" + Shortest(1 - topLeft.y) + "|" + Shortest(bottomRight.x - topLeft.x) + "|" +
         Shortest(topLeft.y - bottomRight.y);
}

// The operation name serves the log alone. An empty result makes the callers skip the host call.
std::optional<std::string> AdsModule::RectText(const Engine::RectTransform* rect, const Engine::Camera* camera,
                                               const char* operation) const {
  if (!rect) {
    Engine::Log::Error(std::string("[AdModule]:") + operation + " Rect is NULL");
    return std::nullopt;
  }
  return GetCornerInfo(*rect, camera);
}

void AdsModule::ShowNative(const Engine::RectTransform* rect, const Engine::Camera* camera,
                           const std::string& placement) {
  if (const auto info = RectText(rect, camera, "ShowNative")) native_.ShowNativeAds(placement, *info);
}

void AdsModule::HideNative() { native_.HideNativeAds(); }

void AdsModule::ShowFloat(const Engine::RectTransform* rect, const Engine::Camera* camera,
                          const std::string& placement) {
  // The text is made before the removal check, so a null rect is logged even when the advert would
  // be dropped.
  const auto info = RectText(rect, camera, "ShowFloat");
  if (info && !Removed()) native_.ShowFloatAds(placement, *info);
}

void AdsModule::HideFloat() {
  if (!Removed()) native_.HideFloatAds();
}

void AdsModule::ShowBox(const Engine::RectTransform* rect, const Engine::Camera* camera,
                        const std::string& placement) {
  if (const auto info = RectText(rect, camera, "ShowBox")) native_.ShowBoxAds(placement, *info);
}

void AdsModule::HideBox() { native_.HideBoxAds(); }

bool AdsModule::IsKibuAdReady() const { return kibuAds_ ? kibuAds_->IsShow() : KibuAds::IsShowNow(); }

std::shared_ptr<KibuAdInfo> AdsModule::KibuAdInfo() const { return kibuAds_ ? kibuAds_->AdInfo : nullptr; }

void AdsModule::CloseKibuAd() {
  if (kibuAds_) kibuAds_->GetAd(nullptr);
}

void AdsModule::OpenKibuAd(std::function<void(bool)> onReward) const {
  if (ClientUI::ShowKibuAdDialog) ClientUI::ShowKibuAdDialog(std::move(onReward));
}

// Outside TV mode, or before Ready, this returns without calling onReward.
void AdsModule::ShowKibuAd(std::function<void(bool)> onReward) {
  if (!config_.tvMode || !kibuAds_) return;
  // An advert already held and not yet rewarded is opened again without a new request.
  if (kibuAds_->AdInfo && !kibuAds_->AdInfo->IsRewarded) {
    OpenKibuAd(std::move(onReward));
    return;
  }
  ClientUI::Waiting(true);
  // The leading :: is needed because inside this class KibuAdInfo names the method, not the type.
  kibuAds_->GetAd([this, onReward = std::move(onReward)](bool success, const std::shared_ptr<::KibuAdInfo>&,
                                                         const std::string& error) {
    // The waiting display ends first on both outcomes, before the dialog or the tip appears.
    ClientUI::Waiting(false);
    if (success) {
      OpenKibuAd(onReward);
      return;
    }
    ClientUI::Tip(error);
    if (onReward) onReward(false);
  });
}
