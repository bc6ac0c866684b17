#include "client/KibuAdInfo.h"

#include <exception>
#include <utility>

#include "client/ClientUI.h"
#include "client/KibuAds.h"
#include "engine/AtomicFile.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "framework/http/HttpManager.h"
#include "framework/qr/QRGenerator.h"

using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;
using OriPlugin::Http::HttpManager;
using OriPlugin::Http::HttpRequest;

KibuAdInfo::KibuAdInfo(const JObject& ad)
    : ID(ad["id"].AsInt()),
      ADType(static_cast<KibuAdType>(ad["type"].AsInt())),
      ADUrl(ad["url"].AsString()),
      ImageUrl(ad["img"].AsString()),
      IsRewarded(ad["rewarded"].OptBool(false)),
      texturePath(Engine::DataFolders::WritableData() / "ADImages" / std::to_string(ID)) {}

JObject KibuAdInfo::ToJson() const {
  JObject json;
  json.Add("id", ID);
  json.Add("type", static_cast<int>(ADType));
  json.Add("url", ADUrl);
  json.Add("img", ImageUrl);
  json.Add("rewarded", IsRewarded);
  return json;
}

void KibuAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
  if (ADTexture || ImageUrl.empty()) {
    if (onDone) onDone();
    return;
  }
  if (const auto cached = Engine::AtomicFile::Read(texturePath); cached && cached->size() <= kMaxImageBytes) {
    SetPic({}, *cached, false);
    if (ADTexture) {
      if (onDone) onDone();
      return;
    }
    // A cached file that is no picture is fetched again.
    std::error_code ignored;
    std::filesystem::remove(texturePath, ignored);
  }
  Download(std::move(onDone));
}

void KibuAdInfo::Download(std::function<void()> onDone) {
  auto request = std::make_shared<std::weak_ptr<HttpRequest>>();
  // Ends a download that grows past the cap instead of holding it in memory.
  auto onProgress = [request](float) {
    const auto live = request->lock();
    if (live && live->www->BytesTransferred() > static_cast<int64_t>(kMaxImageBytes + 64 * 1024))
      live->www->Abort("the picture is larger than allowed");
  };
  *request = HttpManager::Get(
      ImageUrl,
      [self = shared_from_this(), onDone = std::move(onDone)](const std::optional<std::string>& error,
                                                             std::shared_ptr<Engine::WebRequest> www) {
        std::string failure = error.value_or(std::string());
        if (failure.empty() && www->Bytes().size() > kMaxImageBytes) failure = "the picture is larger than allowed";
        self->SetPic(failure, failure.empty() ? www->Bytes() : std::string(), true);
        if (onDone) onDone();
      },
      onProgress, KibuAds::kTimeOut);
}

void KibuAdInfo::SetPic(const std::string& error, const std::string& bytes, bool downloaded) {
  std::shared_ptr<Engine::Texture2D> picture;
  std::string failure = error;
  if (failure.empty()) {
    try {
      picture = Engine::Texture2D::Decode(texturePath.filename().string(), bytes);
    } catch (const std::exception& e) {
      failure = e.what();
    }
  }
  if (!picture) {
    Engine::Log::Error("Download Texture Fail! Error:" + (failure.empty() ? std::string("no picture") : failure));
    return;
  }
  ADTexture = picture;
  MergeQRCode();
  if (downloaded && !std::filesystem::exists(texturePath)) {
    std::string why;
    if (!Engine::AtomicFile::Write(texturePath, bytes, &why)) Engine::Log::Warning("[AdModule] picture not cached: " + why);
  }
}

void KibuAdInfo::MergeQRCode() {
  if (ADUrl.empty() || !ADTexture) return;
  try {
    QRCodeTexture = OriPlugin::QR::QRGenerator::EncodeString(ADUrl);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("[AdModule] no QR code: ") + e.what());
  }
}

void KibuAdInfo::GetReward(std::function<void(bool)> onDone) {
  Engine::WWWForm form = KibuAds::AppForm();
  form.AddField("adv_id", std::to_string(ID));
  KibuAds::RequestAPI(form, KibuAds::BaseUrl() + "/api/Adv/get_adv_reward",
                      [self = shared_from_this(), onDone = std::move(onDone)](bool success, const JToken& data,
                                                                              const std::string& error) {
                        if (!success) {
                          ClientUI::Tip(error);
                          if (onDone) onDone(false);
                          return;
                        }
                        self->IsRewarded = true;
                        if (onDone) onDone(data.OptObject()["reward"].OptBool(false));
                      });
}
