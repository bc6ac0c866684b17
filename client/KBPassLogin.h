#pragma once
// The client of the publisher's account centre: user-name log-in,
// registration, visitor log-in and real-name binding by form posts, the
// addresses of its pages and of the user-centre page. Its result is the
// log-in data handed to the game server. Static only; main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/WWWForm.h"
#include "framework/json/JObject.h"

namespace Engine {
class WebRequest;
}

class KBPassLogin {
 public:
  using JObject = OriPlugin::Data::Json::JObject;
  using LoginCallback = std::function<void(const JObject& loginData)>;

  static constexpr const char* KBPASS_NAME = "kibu";
  static constexpr const char* KBPASS_VERSION = "1000000";
  static constexpr const char* KBPASS_USERNAME = "KBPass_Username";
  static constexpr const char* KBPASS_PASSWORD = "KBPass_Password";
  static constexpr const char* KBPASS_USERAGREE = "KBPass_UserAgree";
  static constexpr const char* LoginTip = "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间";

  static inline std::string AppID;
  static inline std::string OpenID;
  static inline std::string Token;
  static inline bool isBindCard = false;

  // The base addresses of the account centre and of the user-centre page
  // are settings of the build; tests point them elsewhere.
  static const std::string& BaseUrl();
  static void SetBaseUrl(std::string url);
  static const std::string& UserCenterUrl();
  static void SetUserCenterUrl(std::string url);
  // Forgets the run's state and the addresses set (a new process, for tests).
  static void Reset();

  static void SetAppID(const std::string& appID) { AppID = appID; }
  // cb receives the log-in data, or null on any failure.
  static void Login(const std::string& username, const std::string& password, LoginCallback cb);
  static void Register(const std::string& username, const std::string& password, LoginCallback cb);
  static void QuickLogin(LoginCallback cb);
  static void AutoLogin(LoginCallback cb);
  // cb receives whether the account is now bound.
  static void BindCard(const std::string& cardName, const std::string& cardID, std::function<void(bool)> cb);
  static std::string FindPassword();
  static std::string UserAgreement();
  static void OpenUserCenter();
  // The log-in data of a log-in post's reply, or null after a tip.
  static JObject RequestCallback(const std::optional<std::string>& error, const Engine::WebRequest* reply);

  static std::string Username();
  static void SetUsername(const std::string& value);
  // Kept enciphered under this installation's own key.
  static std::string Password();
  static void SetPassword(const std::string& value);
  static bool UserAgree();
  static void SetUserAgree(bool value);

  static JObject LoginData();

 private:
  static void PostLogin(const std::string& operation, const std::string& path, const Engine::WWWForm& form,
                        const std::string& username, bool busy, LoginCallback cb);
  static Engine::WWWForm AppForm();
};
