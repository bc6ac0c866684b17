#pragma once
// Where the log-in data of "User.Login" comes from: the account centre when
// UseKibu is on, else the host application's own log-in. It also names the
// logged-in account to analytics and follows the host's log-out.
#include <functional>
#include <memory>

#include "client/BaseModule.h"
#include "client/IKibuPass.h"
#include "core/services/ClientEvent.h"
#include "framework/json/JObject.h"

class Client;

class LoginModule : public BaseModule {
 public:
  using JObject = OriPlugin::Data::Json::JObject;
  using OnLoginData = IKibuPass::OnLoginData;

  // The log-in data for the next "User.Login", or null.
  static inline JObject LoginData{nullptr};
  // The account centre; none until it is installed, and then UseKibu finds
  // no stored account and its log-in answers null.
  static inline std::shared_ptr<IKibuPass> KibuPass;

  explicit LoginModule(Client& client) : client_(client) {}

  void Init(Action cb) override;
  void Ready() override {}
  void Destroy() override;

  void Login(bool isAuto, OnLoginData cb);
  void Logout();
  void DoLogout();
  void OpenUserCenter();

 private:
  bool UseKibu() const;
  void StartKibu(Action cb);

  Client& client_;
  ClientEvent::ListenerId connectListener_ = 0;
};
