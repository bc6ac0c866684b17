/*
 * Lets the player pick a language, stores it and restarts the game. OnUIShow turns on the toggle
 * named like the current language, and OnSwitchClick stores the name of the active toggle under
 * "lang". The toggle objects' names are thus both what is compared and what is saved, and must
 * equal the names LanguageName returns.
 */
#include "screens/shell/ChooseLangDialog.h"

#include "client/AdsModule.h"
#include "client/Client.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/localization/Localization.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/shell/Black.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/SettingToggle.h"

namespace Shell {

void ChooseLangDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(UINames, {});
}

std::vector<Engine::Toggle*> ChooseLangDialog::Toggles() const {
  std::vector<Engine::Toggle*> toggles;
  // Unset toggles are left out, so callers can use the pointers untested.
  for (const auto& toggle : {zh, zht, en, vi})
    if (toggle) toggles.push_back(toggle.Get());
  return toggles;
}

void ChooseLangDialog::OnUIShow(const OriUI::UIArgs&) {
  using OriPlugin::Localization::Localization;
  const std::string_view current = OriPlugin::Localization::LanguageName(Localization::Language());
  for (Engine::Toggle* toggle : Toggles()) {
    if (toggle->gameObject()->Name() == current) toggle->SetIsOn(true);
    // Refreshed for each toggle, after SetIsOn, so the look is taken from the final state.
    if (auto* look = toggle->GetComponent<SettingToggle>()) look->Refresh();
  }
  listeners_.Click(switchButton.Get(), [this] { OnSwitchClick(); });
  if (AdsModule* ads = Client::Ins() ? Client::Ins()->Ads : nullptr) ads->ShowBanner("");
}

void ChooseLangDialog::OnUIClose() { listeners_.Clear(); }

void ChooseLangDialog::OnSwitchClick() {
  if (Engine::ToggleGroup* group = toggleGroup.Get()) {
    const auto active = group->ActiveToggles();
    // Stored before the restart below. With no active toggle the stored language is kept, and the
    // restart still follows.
    if (!active.empty()) OriPlugin::Security::EncryptedPrefs::SetString("lang", active.front()->gameObject()->Name());
  }
  if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
  Black::FadeOutIn(kFade, [] { Client::RestartGame(); }, nullptr);
}

}  // namespace Shell
