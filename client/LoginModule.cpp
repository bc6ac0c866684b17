#include "client/LoginModule.h"

#include <string>

#include "client/Client.h"

using OriPlugin::Data::Json::JObject;

void LoginModule::Init(Action cb) {
  connectListener_ = NetworkModule::EvtConnect.Register([this](const ClientEvent&, const ClientEvent::Args&) {
    const auto& me = *client_.Player->Me();
    if (me.id > 0) client_.Analytcs->SetAccount(std::to_string(me.id), me.name);
  });
  client_.Native->RegisterEvent("User.Logout", [this](const JObject&) { DoLogout(); });
  ClientConfig& config = *client_.Config;
  if (!config.UseKibu) config.UseKibu = KibuPass && !KibuPass->Username().empty();
  if (!UseKibu()) {
    if (cb) cb();
    return;
  }
  StartKibu(std::move(cb));
}

void LoginModule::StartKibu(Action cb) {
  const std::string appId = client_.Config->KibuAppID;
  KibuPass->SetAppID(appId);
  KibuPass->AutoLogin([cb, appId](const JObject& data) {
    LoginData = data;
    if (cb) cb();
    if (data && KibuPass && !KibuPass->IsBindCard()) KibuPass->ShowDialog(appId, nullptr, true);
  });
}

void LoginModule::Destroy() { NetworkModule::EvtConnect.Remove(connectListener_); }

bool LoginModule::UseKibu() const { return client_.Config->UseKibu && KibuPass; }

void LoginModule::Login(bool isAuto, OnLoginData cb) {
  if (client_.Config->UseKibu) {
    if (KibuPass) KibuPass->ShowDialog(client_.Config->KibuAppID, std::move(cb), false);
    else if (cb) cb(nullptr);
    return;
  }
  JObject ext;
  ext.Add("autoVisitor", isAuto);
  client_.Native->Login(ext, [cb = std::move(cb)](const JObject& data) {
    if (cb) cb(data);
  });
}

void LoginModule::Logout() { client_.Native->Logout(); }

void LoginModule::DoLogout() { client_.Network->OnLogout(); }

void LoginModule::OpenUserCenter() {
  if (!UseKibu()) {
    client_.Native->OpenUserCenter();
    return;
  }
  KibuPass->SetAppID(client_.Config->KibuAppID);
  KibuPass->OpenUserCenter();
}
