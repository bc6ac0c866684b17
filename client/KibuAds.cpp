#include "client/KibuAds.h"

#include <exception>
#include <utility>

#include "client/Client.h"
#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "framework/http/HttpManager.h"

using OriPlugin::Data::Json::JToken;
using OriPlugin::Http::HttpManager;

namespace {

std::string& BaseAddress() {
  static std::string url = GOMOKU_KIBU_ADS_URL;
  return url;
}

std::function<std::tm()>& ClockFunc() {
  static std::function<std::tm()> clock;
  return clock;
}

std::tm SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

const std::string& KibuAds::BaseUrl() { return BaseAddress(); }
void KibuAds::SetBaseUrl(std::string url) { BaseAddress() = url.empty() ? std::string(GOMOKU_KIBU_ADS_URL) : std::move(url); }
void KibuAds::SetClock(std::function<std::tm()> clock) { ClockFunc() = std::move(clock); }
std::tm KibuAds::Now() { return ClockFunc() ? ClockFunc()() : SystemNow(); }

Engine::WWWForm KibuAds::AppForm() {
  Client* client = Client::Ins();
  Engine::WWWForm form;
  form.AddField("app_id", client ? client->Config->KibuAppID : std::string());
  form.AddField("udid", client && client->Native ? client->Native->GetDeviceID() : std::string());
  return form;
}

void KibuAds::Init() { GetAd(nullptr); }

void KibuAds::GetAd(OnAd onDone) {
  RequestAPI(AppForm(), BaseUrl() + "/api/Adv/get_adv",
             [this, life = std::weak_ptr<int>(life_), onDone = std::move(onDone)](bool success, const JToken& data,
                                                                                 const std::string& error) {
               if (life.expired()) return;
               std::shared_ptr<KibuAdInfo> ad;
               std::string failure = error;
               if (success) {
                 try {
                   ad = std::make_shared<KibuAdInfo>(data.AsObject());
                 } catch (const std::exception& e) {
                   failure = e.what();
                   Engine::Log::Error(std::string("[AdModule] GetAd: ") + failure);
                 }
               }
               if (ad) AdInfo = ad;
               if (onDone) onDone(ad != nullptr, ad, ad ? std::string() : failure);
             });
}

void KibuAds::RequestAPI(const Engine::WWWForm& form, const std::string& url, OnReply onDone) {
  HttpManager::Post(
      url, form,
      [onDone = std::move(onDone)](const std::optional<std::string>& error, std::shared_ptr<Engine::WebRequest> www) {
        if (!onDone) return;
        if (error) {
          Engine::Log::Error("[AdModule] RequestAPI: " + *error);
          onDone(false, JToken(), *error);
          return;
        }
        const JToken body = JToken::OptParse(www->Text(), JToken());
        if (!body.IsObject()) {
          onDone(false, JToken(), "返回值为空");
          return;
        }
        try {
          if (body["code"].AsInt() == 1) onDone(true, body["data"], std::string());
          else onDone(false, JToken(), body["msg"].OptString());
        } catch (const std::exception& e) {
          Engine::Log::Error(std::string("[AdModule] RequestAPI: ") + e.what());
          onDone(false, JToken(), e.what());
        }
      },
      {}, kTimeOut);
}

bool KibuAds::IsShow() { return IsShowNow(&ShowTime); }

bool KibuAds::IsShowNow(std::optional<AdShowTime>* held) {
  const Client* client = Client::Ins();
  if (!client) return true;
  const std::optional<AdShowTime> window = AdShowTime::From(client->Config->AdHideTime);
  if (held) *held = window;
  if (!window) return true;
  const std::tm now = Now();
  return window->IsShow(now.tm_wday, now.tm_hour);
}
