/*
 * Shows the player's settings and applies each change at once. OnUIShow fills the switches from
 * the audio players and EncryptedPrefs first and attaches the listeners after, so filling reports
 * no switch events and writes nothing. Music and effects live in the players' volume; the other
 * switches go to a preference key that Fill and Listen must spell alike. OnUIClose drops the
 * listeners and hides the banner.
 */
#include "screens/shell/SettingDialog.h"

#include <algorithm>

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/Defines.h"
#include "core/services/StatEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/EncryptedPrefs.h"
#include "framework/update/UpdateManager.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/ChooseLangDialog.h"
#include "screens/shell/IntroDialog.h"
#include "screens/shell/LString.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/SettingToggle.h"

namespace Shell {
namespace {

using OriPlugin::Security::EncryptedPrefs;

AdsModule* Ads() { return Client::Ins() ? Client::Ins()->Ads : nullptr; }

AudioPlayer* Music() { return AudioManager::Ins() ? AudioManager::Ins()->MusicPlayer.Get() : nullptr; }
AudioPlayer* Sfx() { return AudioManager::Ins() ? AudioManager::Ins()->SfxPlayer.Get() : nullptr; }

// A volume above 0 counts as on, so 0.4 shows as on; switching off and on again brings 1.0, not
// 0.4.
bool IsOn(AudioPlayer* player) { return player && player->Vol() > 0; }

// SetIsOnWithoutNotify also skips SettingToggle's own change listener, so the on and off looks are
// refreshed by hand.
void Set(Engine::Toggle* toggle, bool on) {
  if (!toggle) return;
  toggle->SetIsOnWithoutNotify(on);
  if (auto* look = toggle->GetComponent<SettingToggle>()) look->Refresh();
}

void SetVol(AudioPlayer* player, bool on) {
  if (player) player->SetVol(on ? 1.0f : 0.0f);
}

// Version 1.2 with patch 3 gives "ver:1.2.3". A negative patch code counts as 0, and without a
// client the version part is empty.
std::string Version() {
  const std::string version = Client::Ins() ? Client::Ins()->Config->Version : std::string();
  const int patch = std::max(0, OriPlugin::Update::UpdateManager::Ins()->PatchVersionCode());
  return "ver:" + version + "." + std::to_string(patch);
}

}  // namespace

// Without a ModMenu the call does nothing.
void SettingDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {});
}

void SettingDialog::OnUIShow(const OriUI::UIArgs&) {
  StatEvent::设置入口.Trigger();
  Fill();
  Listen();
  if (versionLabel) versionLabel->SetText(Version());
  if (AdsModule* ads = Ads()) ads->ShowBanner("");
}

void SettingDialog::OnUIResume(bool) {
  if (AdsModule* ads = Ads()) ads->ShowBanner("");
}

void SettingDialog::OnUIClose() {
  // Some of the listeners capture this, so they must go when the dialog closes.
  listeners_.Clear();
  if (AdsModule* ads = Ads()) ads->HideBanner();
}

void SettingDialog::Fill() {
  Set(musicToggle.Get(), IsOn(Music()));
  Set(sfxToggle.Get(), IsOn(Sfx()));
  // The second argument is what a player without a stored choice gets: hints, strangers and tap
  // on, computer first and forbidden moves off.
  Set(tipToggle.Get(), EncryptedPrefs::GetBool("ShowHint", true));
  Set(aiFirstToggle.Get(), EncryptedPrefs::GetBool("AiFirst", false));
  Set(allowStrangerToggle.Get(), EncryptedPrefs::GetBool("AllowStranger", true));
  Set(forbiddenToggle.Get(), EncryptedPrefs::GetBool("Forbidden", false));
  const bool tap = EncryptedPrefs::GetBool("PieceType", true);
  Set(pieceTypeToggle.Get(), tap);
  ShowPieceType(tap);
}

void SettingDialog::Listen() {
  listeners_.Change(musicToggle.Get(), [](bool on) {
    StatEvent::设置_背景音乐.Trigger({{"开启", on}});
    SetVol(Music(), on);
    // Turning the music on also picks a track, after the volume is up.
    if (on && AudioManager::Ins()) AudioManager::Ins()->PlayRandomMusic();
  });
  listeners_.Change(sfxToggle.Get(), [](bool on) {
    StatEvent::设置_游戏音效.Trigger({{"开启", on}});
    SetVol(Sfx(), on);
  });
  listeners_.Change(tipToggle.Get(), [](bool on) {
    StatEvent::设置_落子提示.Trigger({{"开启", on}});
    EncryptedPrefs::SetBool("ShowHint", on);
  });
  listeners_.Change(aiFirstToggle.Get(), [](bool on) {
    StatEvent::设置_电脑先行.Trigger({{"开启", on}});
    EncryptedPrefs::SetBool("AiFirst", on);
  });
  listeners_.Change(allowStrangerToggle.Get(), [](bool on) {
    StatEvent::设置_允许陌生人约战.Trigger({{"开启", on}});
    EncryptedPrefs::SetBool("AllowStranger", on);
  });
  listeners_.Change(forbiddenToggle.Get(), [](bool on) {
    StatEvent::设置_是否禁手.Trigger({{"开启", on}});
    EncryptedPrefs::SetBool("Forbidden", on);
    // Appears only on switching on, with ForbiddenTip set and ShowForbiddenDialog filled; calling
    // an empty std::function would throw.
    if (on && Defines::ForbiddenTip && ShowForbiddenDialog) ShowForbiddenDialog();
  });
  // True means tap and false drag, in the label, the event key and the stored PieceType alike.
  listeners_.Change(pieceTypeToggle.Get(), [this](bool on) {
    StatEvent::设置_落子方式.Trigger({{on ? "点击" : "拖动", on}});
    ShowPieceType(on);
    EncryptedPrefs::SetBool("PieceType", on);
  });
  listeners_.Click(introButton.Get(), [this] { OnIntroClick(); });
  listeners_.Click(langButton.Get(), [this] { OnSwitchLangClick(); });
}

void SettingDialog::ShowPieceType(bool tap) {
  if (!txtPieceType) return;
  const std::string_view key = tap ? LString::SETTING_PEICE_TYPE_CLICK : LString::SETTING_PEICE_TYPE_DRAG;
  txtPieceType->SetText(OriPlugin::Localization::LocalizedUtil::t(key));
}

void SettingDialog::OnIntroClick() {
  StatEvent::设置_游戏说明.Trigger();
  IntroDialog::Show();
}

void SettingDialog::OnSwitchLangClick() { ChooseLangDialog::Show(); }

}  // namespace Shell
