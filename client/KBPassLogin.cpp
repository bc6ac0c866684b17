#include "client/KBPassLogin.h"

#include <exception>
#include <utility>

#include "client/Client.h"
#include "client/ClientUI.h"
#include "client/KBPassKey.h"
#include "core/services/LocalText.h"
#include "engine/Log.h"
#include "engine/web/UrlEscape.h"
#include "engine/web/WebRequest.h"
#include "framework/http/HttpManager.h"
#include "framework/security/EncryptedPrefs.h"

using OriPlugin::Data::Json::JObject;
using OriPlugin::Data::Json::JToken;
using OriPlugin::Http::HttpManager;
using OriPlugin::Security::EncryptedPrefs;

namespace {

std::string& BaseAddress() {
  static std::string url = GOMOKU_KBPASS_URL;
  return url;
}
std::string& UserCenterAddress() {
  static std::string url = GOMOKU_KBPASS_USER_URL;
  return url;
}

bool LogOn() {
  const Client* client = Client::Ins();
  return client && client->Config->Log;
}

void LogLine(const std::string& line) {
  if (LogOn()) Engine::Log::Info("[KBPass] " + line);
}

std::string DeviceID() {
  Client* client = Client::Ins();
  return client && client->Native ? client->Native->GetDeviceID() : std::string();
}

// A body that is not a JSON object reads as an empty one, that is, without "code".
JObject ReplyOf(const Engine::WebRequest* reply) {
  return reply ? JObject::OptParse(reply->Text()) : JObject();
}

}  // namespace

const std::string& KBPassLogin::BaseUrl() { return BaseAddress(); }
void KBPassLogin::SetBaseUrl(std::string url) { BaseAddress() = std::move(url); }
const std::string& KBPassLogin::UserCenterUrl() { return UserCenterAddress(); }
void KBPassLogin::SetUserCenterUrl(std::string url) { UserCenterAddress() = std::move(url); }

void KBPassLogin::Reset() {
  AppID.clear();
  OpenID.clear();
  Token.clear();
  isBindCard = false;
  BaseAddress() = GOMOKU_KBPASS_URL;
  UserCenterAddress() = GOMOKU_KBPASS_USER_URL;
}

Engine::WWWForm KBPassLogin::AppForm() {
  Engine::WWWForm form;
  form.AddField("appid", AppID);
  form.AddField("device", DeviceID());
  form.AddField("version", KBPASS_VERSION);
  return form;
}

void KBPassLogin::PostLogin(const std::string& operation, const std::string& path, const Engine::WWWForm& form,
                            const std::string& username, bool busy, LoginCallback cb) {
  LogLine(operation + " appid: " + AppID + " device: " + DeviceID() + " version: " + KBPASS_VERSION +
          " username: " + username);
  // The indicator shown for a post is hidden when its reply or its time-out arrives.
  if (busy) ClientUI::Waiting(true);
  HttpManager::Post(
      BaseUrl() + path, form,
      [busy, cb = std::move(cb)](const std::optional<std::string>& error, std::shared_ptr<Engine::WebRequest> www) {
        if (busy) ClientUI::Waiting(false);
        const JObject data = RequestCallback(error, www.get());
        if (cb) cb(data);
      },
      {}, HttpManager::DEFAUT_TIMEOUT);
}

void KBPassLogin::Login(const std::string& username, const std::string& password, LoginCallback cb) {
  Engine::WWWForm form;
  form.AddField("username", username);
  form.AddField("pwd", password);
  const Engine::WWWForm app = AppForm();
  for (const auto& [name, value] : app.Fields()) form.AddField(name, value);
  PostLogin("Login", "/ucenter/user/login_with_username", form, username, false, std::move(cb));
}

void KBPassLogin::Register(const std::string& username, const std::string& password, LoginCallback cb) {
  Engine::WWWForm form;
  form.AddField("username", username);
  form.AddField("pwd", password);
  const Engine::WWWForm app = AppForm();
  for (const auto& [name, value] : app.Fields()) form.AddField(name, value);
  PostLogin("Register", "/ucenter/user/register_with_username", form, username, true, std::move(cb));
}

void KBPassLogin::QuickLogin(LoginCallback cb) {
  PostLogin("QuickLogin", "/ucenter/user/login_with_visitor", AppForm(), std::string(), true, std::move(cb));
}

void KBPassLogin::AutoLogin(LoginCallback cb) {
  const std::string username = Username();
  const std::string password = Password();
  if (username.empty() || password.empty()) {
    if (cb) cb(nullptr);
    return;
  }
  Login(username, password, std::move(cb));
}

JObject KBPassLogin::RequestCallback(const std::optional<std::string>& error, const Engine::WebRequest* reply) {
  if (error) {
    LogLine("RequestCallback: " + *error);
    ClientUI::Tip(LocalText::Get("GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK_1"));
    return nullptr;
  }
  const JObject body = ReplyOf(reply);
  if (body["code"].OptInt(-1) != 0) {
    const JToken msg = body["msg"];
    ClientUI::Tip(msg.IsString() ? msg.AsString() : LocalText::Get("GAMECLIENT_KBPASSLOGIN_REQUESTCALLBACK"));
    return nullptr;
  }
  const JObject data = body["data"].OptObject();
  if (data["username"].IsString()) SetUsername(data["username"].AsString());
  if (data["password"].IsString()) SetPassword(data["password"].AsString());
  OpenID = data["open_id"].OptString();
  Token = data["token"].OptString();
  isBindCard = data["id_card"].OptBool(false);
  return LoginData();
}

void KBPassLogin::BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb) {
  Engine::WWWForm form;
  form.AddField("cardname", cardName);
  form.AddField("cardid", cardID);
  form.AddField("token", Token);
  LogLine("BindCard");
  ClientUI::Waiting(true);
  HttpManager::Post(
      BaseUrl() + "/ucenter/user/bind_card", form,
      [cb = std::move(cb)](const std::optional<std::string>& error, std::shared_ptr<Engine::WebRequest> www) {
        ClientUI::Waiting(false);
        isBindCard = false;
        if (error) {
          ClientUI::Tip(*error);
        } else {
          const JObject body = ReplyOf(www.get());
          isBindCard = body["code"].OptInt(-1) == 0;
          if (!isBindCard) ClientUI::Tip(body["msg"].OptString("实名认证失败"));
        }
        if (cb) cb(isBindCard);
      },
      {}, HttpManager::DEFAUT_TIMEOUT);
}

std::string KBPassLogin::FindPassword() { return BaseUrl() + "/ucenter/user/reset_password.html"; }
std::string KBPassLogin::UserAgreement() { return BaseUrl() + "/ucenter/user/license.html"; }

void KBPassLogin::OpenUserCenter() {
  JObject data;
  data.Add("appid", AppID);
  data.Add("device", DeviceID());
  data.Add("openid", OpenID);
  data.Add("token", Token);
  data.Add("username", Username());
  data.Add("redirect", false);
  // Percent-encoded, so no value can change the address; it carries the token and is never logged.
  const std::string url = UserCenterUrl() + "/user/my.html?data=" + Engine::UrlEscape(data.ToString());
  LogLine("OpenUserCenter");
  if (Client* client = Client::Ins()) client->Native->OpenNativeView(url);
}

std::string KBPassLogin::Username() { return EncryptedPrefs::GetString(KBPASS_USERNAME, ""); }
void KBPassLogin::SetUsername(const std::string& value) { EncryptedPrefs::SetString(KBPASS_USERNAME, value); }

std::string KBPassLogin::Password() {
  const std::string stored = EncryptedPrefs::GetString(KBPASS_PASSWORD, "");
  if (stored.empty()) return {};
  return KBPassKey::Decrypt(stored).value_or(std::string());
}

void KBPassLogin::SetPassword(const std::string& value) {
  std::string stored;
  try {
    if (!value.empty()) stored = KBPassKey::Encrypt(value);
  } catch (const std::exception& e) {
    // Without the key nothing is kept: the next start asks for the password again.
    Engine::Log::Error(std::string("[KBPass] the password cannot be kept: ") + e.what());
  }
  EncryptedPrefs::SetString(KBPASS_PASSWORD, stored);
}

bool KBPassLogin::UserAgree() { return EncryptedPrefs::GetBool(KBPASS_USERAGREE, false); }
void KBPassLogin::SetUserAgree(bool value) { EncryptedPrefs::SetBool(KBPASS_USERAGREE, value); }

JObject KBPassLogin::LoginData() {
  JObject data;
  data.Add("type", KBPASS_NAME);
  data.Add("appid", AppID);
  data.Add("openid", OpenID);
  data.Add("token", Token);
  return data;
}
