/*
 * Registers the sound, settings, language and intro components with ComponentFactory under the
 * names that templates use. Each Setting pairs a string with a member pointer: the compiler checks
 * the member but not the string, so a mistyped string still builds. RegisterSettingsComponents is
 * the entry point and takes in the audio group first.
 */
#include "screens/shell/SettingsComponents.h"

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/AudioPlayer.h"
#include "screens/shell/AutoAudioBtn.h"
#include "screens/shell/ChooseLangDialog.h"
#include "screens/shell/IntroDialog.h"
#include "screens/shell/SettingDialog.h"
#include "screens/shell/SettingToggle.h"

namespace Shell {

namespace {

// The players are components of their own; AudioManager refers to them through fields such as
// MusicPlayer and SfxPlayer.
void RegisterAudio() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<AudioManager>("OriUI.AudioManager")
      .Setting("MusicPlayer", &AudioManager::MusicPlayer)
      .Setting("SfxPlayer", &AudioManager::SfxPlayer)
      .Setting("VoicePlayer", &AudioManager::VoicePlayer)
      .Setting("MusicList", &AudioManager::MusicList);
  // The string keeps the field's spelling, defalutVol; a template has to use the same one.
  ComponentFactory::Register<AudioPlayer>("OriUI.AudioPlayer")
      .Setting("saveKey", &AudioPlayer::saveKey)
      .Setting("defalutVol", &AudioPlayer::defalutVol);
  ComponentFactory::Register<AutoAudioBtn>("OriUI.AutoAudioBtn").Setting("AudioClipPath", &AutoAudioBtn::AudioClipPath);
}

}  // namespace

void RegisterSettingsComponents() {
  using Engine::ComponentFactory;
  RegisterAudio();
  // SettingDialog looks this component up on each toggle it fills to refresh the looks, and does
  // without it when it is absent.
  ComponentFactory::Register<SettingToggle>("OriUI.SettingToggle")
      .Setting("onNode", &SettingToggle::onNode)
      .Setting("offNode", &SettingToggle::offNode);
  // ShowForbiddenDialog is not among the settings: it is a static function that code fills, not a
  // template.
  ComponentFactory::Register<SettingDialog>("OriUI.SettingDialog")
      .Setting("musicToggle", &SettingDialog::musicToggle)
      .Setting("sfxToggle", &SettingDialog::sfxToggle)
      .Setting("tipToggle", &SettingDialog::tipToggle)
      .Setting("aiFirstToggle", &SettingDialog::aiFirstToggle)
      .Setting("allowStrangerToggle", &SettingDialog::allowStrangerToggle)
      .Setting("forbiddenToggle", &SettingDialog::forbiddenToggle)
      .Setting("pieceTypeToggle", &SettingDialog::pieceTypeToggle)
      .Setting("versionLabel", &SettingDialog::versionLabel)
      .Setting("txtPieceType", &SettingDialog::txtPieceType)
      .Setting("introButton", &SettingDialog::introButton)
      .Setting("langButton", &SettingDialog::langButton)
      .Setting("closeButton", &SettingDialog::closeButton);
  ComponentFactory::Register<ChooseLangDialog>("OriUI.ChooseLangDialog")
      .Setting("toggleGroup", &ChooseLangDialog::toggleGroup)
      .Setting("zh", &ChooseLangDialog::zh)
      .Setting("zht", &ChooseLangDialog::zht)
      .Setting("en", &ChooseLangDialog::en)
      .Setting("vi", &ChooseLangDialog::vi)
      .Setting("switchButton", &ChooseLangDialog::switchButton)
      .Setting("closeButton", &ChooseLangDialog::closeButton);
  ComponentFactory::Register<IntroDialog>("OriUI.IntroDialog")
      .Setting("transNative", &IntroDialog::transNative)
      .Setting("closeButton", &IntroDialog::closeButton);
}

}  // namespace Shell
