/*
 * Drives the game from the root stack: Start creates the client, and its callback removes the
 * cover, opens the main menu and begins the update check. The update manager then reports back
 * through the listener methods, which move hasPatch from 0 to 1 to 2. The restart waits for both a
 * 2 and an open main menu, so it is tried after a passed update and again whenever the menu
 * resumes.
 */
#include "screens/shell/ModMenu.h"

#include <sstream>

#include "client/Client.h"
#include "client/UpgradeOldVersion.h"
#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/gamecenter/OriGameCenter.h"
#include "framework/json/JObject.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/EncryptedPrefs.h"
#include "framework/update/UpdateManager.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/LString.h"
#include "screens/shell/MainBoard.h"
#include "ui/focus/FocusManager.h"
#include "ui/focus/FocusRoot.h"

namespace Shell {
namespace {

using OriPlugin::Security::EncryptedPrefs;
using OriPlugin::Update::UpdateManager;

void SwitchFocus(bool tv) {
  // Turning focus off goes through Existing(), so with no manager there is nothing to do.
  if (tv) OriPlugin::Focus::FocusManager::Ins()->SetEnable(true);
  else if (auto* focus = OriPlugin::Focus::FocusManager::Existing()) focus->SetEnable(false);
}

}  // namespace

void ModMenu::Start() {
  if (!sceneRoot) return;
  Client* client = Client::Create();
  SwitchFocus(client->Config->TVMode());
  UpdateManager::Ins()->Init(client->Config->VersionCode);
  // The root may be gone (a restart) before the client calls back.
  client->Init([] {
    if (ModMenu* menu = ModMenu::Ins()) menu->OnClientInited();
  });
}

void ModMenu::OnClientInited() {
  UpgradeOldVersion::Upgrade();
  if (loading) Engine::Object::Destroy(loading);
  // Cleared because this is a raw pointer that would otherwise dangle after the destroy.
  loading = nullptr;
  MainBoard::Show();
  CheckUpdateIfNeed();
  if (UpgradeOldVersion::NeedMergeAccount()) AskMergeAccount();
}

void ModMenu::AskMergeAccount() {
  CommonDialog::Confirm(
      OriPlugin::Localization::LocalizedUtil::t(LString::confirm_merge),
      [] {
        if (Client* client = Client::Ins()) client->Network->LoginGame(true);
      },
      [] { EncryptedPrefs::SetBool("OldAccountImport", true); });
}

void ModMenu::CheckUpdateIfNeed() {
  Client* client = Client::Ins();
  // Only a passed check moves the time, so a failed one does not delay the next. After a pass at
  // 1000, a call at 11800 still returns and one at 11801 checks. The time starts at 0, which lets
  // the first check through.
  if (!client || Engine::Time::UnixSeconds() - passUpdateTime <= kCheckSpacing) return;
  OriPlugin::Data::Json::JObject custom;
  custom.Add("appId", client->Config->OriGameAppID);
  custom.Add("pkgType", client->Native->GetPkgType());
  custom.Add("udid", client->Native->GetDeviceID());
  updates_ = UpdateManager::Ins();
  updates_->CheckUpdate(OriPlugin::OriGameCenter::OriGameCenter::CheckUpdateURL(), custom, this);
}

void ModMenu::RestartIfUpdate() {
  if (hasPatch != 2 || !MainBoard::InMainBoard) return;
  // Reset before the restart so that a second call cannot ask for another.
  hasPatch = 0;
  Client::RestartGame();
}

void ModMenu::OnPassUpdate() {
  passUpdateTime = Engine::Time::UnixSeconds();
  // A pass without a patch leaves 0 here, so it never leads to a restart.
  if (hasPatch == 1) hasPatch = 2;
  RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string&) { UpdateManager::Ins()->GoToMainUpdate(); }

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
  std::ostringstream line;
  line << "Find patch: " << info << ", " << size;
  Engine::Log::Info(line.str());
  // Set before the patch update begins, since OnPassUpdate promotes only a 1 to 2.
  hasPatch = 1;
  UpdateManager::Ins()->GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) { Engine::Log::Error("热更新出错: " + error); }

void ModMenu::OnApplicationPause(bool paused) {
  // A zero time means no check has passed yet, so returning to the game does not start one; the
  // first belongs to OnClientInited.
  if (sceneRoot && !paused && passUpdateTime != 0) CheckUpdateIfNeed();
}

void ModMenu::OnUIGroupCreated(OriUI::UIGroup& group) {
  IClient* client = IClient::Ins();
  Engine::GameObject* object = group.gameObject();
  if (client && object && client->Config().TVMode()) object->AddComponent<OriPlugin::Focus::FocusRoot>();
}

void ModMenu::OnDestroy() {
  UIMod<ModMenu>::OnDestroy();
  // The manager outlives the root: a later event must not reach it.
  if (UpdateManager* manager = updates_.Get(); manager && manager->Listener == this) manager->Listener = nullptr;
  // Only the scene's root unloads the shared text tables; a plain stack going away leaves them
  // loaded.
  if (sceneRoot) OriPlugin::Localization::LocalizedDict::Ins().UnLoad();
}

}  // namespace Shell
