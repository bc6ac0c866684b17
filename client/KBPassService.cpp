#include "client/KBPassService.h"

#include "client/KBPassLogin.h"

std::string KBPassService::Username() const { return KBPassLogin::Username(); }

bool KBPassService::IsBindCard() const { return KBPassLogin::isBindCard; }

void KBPassService::SetAppID(const std::string& appId) { KBPassLogin::SetAppID(appId); }

void KBPassService::AutoLogin(OnLoginData cb) { KBPassLogin::AutoLogin(std::move(cb)); }

void KBPassService::OpenUserCenter() { KBPassLogin::OpenUserCenter(); }

void KBPassService::ShowDialog(const std::string& appId, OnLoginData cb, bool realName) {
  if (ShowLoginDialog) ShowLoginDialog(appId, std::move(cb), realName);
  else if (cb) cb(nullptr);
}
