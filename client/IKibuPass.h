#pragma once
// The publisher's account centre as the log-in module uses it: the stored
// account, its automatic log-in, the log-in dialog and the user centre.
#include <functional>
#include <string>

#include "framework/json/JObject.h"

class IKibuPass {
 public:
  using OnLoginData = std::function<void(const OriPlugin::Data::Json::JObject& data)>;

  virtual ~IKibuPass() = default;
  // The stored account's user name; empty when none is stored.
  virtual std::string Username() const = 0;
  // The logged-in account has its real-name binding.
  virtual bool IsBindCard() const = 0;
  virtual void SetAppID(const std::string& appId) = 0;
  // Answers the stored account's log-in data, or null.
  virtual void AutoLogin(OnLoginData cb) = 0;
  virtual void OpenUserCenter() = 0;
  // The log-in dialog (or, with realName, the real-name page); cb gets the
  // log-in data, or null when it closes without one.
  virtual void ShowDialog(const std::string& appId, OnLoginData cb, bool realName) = 0;
};
