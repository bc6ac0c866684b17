#pragma once
// The log-in module's view of the publisher's account centre, over the
// account-centre client. The log-in dialog belongs to the screens: until one
// is set, asking for it answers no log-in data.
#include <functional>
#include <string>

#include "client/IKibuPass.h"

class KBPassService : public IKibuPass {
 public:
  using ShowLogin = std::function<void(const std::string& appId, OnLoginData cb, bool realName)>;
  // Set by the account-centre dialog.
  static inline ShowLogin ShowLoginDialog;

  std::string Username() const override;
  bool IsBindCard() const override;
  void SetAppID(const std::string& appId) override;
  void AutoLogin(OnLoginData cb) override;
  void OpenUserCenter() override;
  void ShowDialog(const std::string& appId, OnLoginData cb, bool realName) override;
};
