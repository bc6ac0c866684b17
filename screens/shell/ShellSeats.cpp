/*
 * Connects the client modules and the game core to the shell's screens. Awake fills five callback
 * slots in the modules and OnDestroy empties the same five, so the two lists must stay matched.
 * The nested classes override the core's interfaces and forward each call to a shell screen,
 * moving the callbacks along.
 */
#include "screens/shell/ShellSeats.h"

#include "client/ClientUI.h"
#include "client/NativeModule.h"
#include "client/FriendModule.h"
#include "client/NetworkModule.h"
#include "client/PlayerModule.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/Black.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/KibuAdDialog.h"
#include "screens/shell/QRCodeDialog.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/WaitTip.h"
#include "screens/shell/WatchAdDialog.h"

namespace Shell {

void ShellSeats::Awake() {
  NetworkModule::screens.Busy = [](bool shown) {
    if (shown) WaitTip::Show();
    else WaitTip::Hide();
  };
  ClientUI::ShowKibuAdDialog = KibuAdDialog::Show;
  NativeModule::ShowQRCode = QRCodeDialog::Show;
  // The request arrives by value, so its two callbacks can be moved out of it into the dialog.
  PlayerModule::ShowWatchAd = [](PlayerModule::WatchAdDialog d) {
    return WatchAdDialog::Show(d.content, d.single, d.twice, std::move(d.onSingle), std::move(d.onDouble));
  };
  FriendModule::screens.ChatOpen = [] { return FriendChatBoard::Ins() != nullptr; };
}

void ShellSeats::OnDestroy() {
  NetworkModule::screens.Busy = nullptr;
  ClientUI::ShowKibuAdDialog = nullptr;
  NativeModule::ShowQRCode = nullptr;
  PlayerModule::ShowWatchAd = nullptr;
  FriendModule::screens.ChatOpen = nullptr;
}

// The Shell:: prefix is required: inside a class derived from ::CommonTip the bare name CommonTip
// means that base. The other seats qualify their screens for the same reason.
void ShellSeats::Tip::ShowText(const std::string& text) { Shell::CommonTip::Show(text); }

void ShellSeats::Dialog::OpenConfirm(const std::string& content, const std::string& confirmText,
                                     const std::string& cancelText, Action confirmAction, Action cancelAction) {
  Shell::CommonDialog::Confirm(content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction));
}

void ShellSeats::Cover::Fade(float duration, Action onFadeOut, Action onFadeIn) {
  Shell::Black::FadeOutIn(duration, std::move(onFadeOut), std::move(onFadeIn));
}

void ShellSeats::Sound::Play(const std::string& clipPath) {
  Shell::AudioManager* audio = Shell::AudioManager::Ins();
  // A clip is dropped silently when the sound root or its effects player is absent.
  if (audio && audio->SfxPlayer) audio->SfxPlayer->Play(clipPath);
}

void ShellSeats::Sound::VideoPlayStart() {
  if (Shell::AudioManager* audio = Shell::AudioManager::Ins()) audio->VideoPlayStart();
}

void ShellSeats::Sound::VideoPlayCancel() {
  if (Shell::AudioManager* audio = Shell::AudioManager::Ins()) audio->VideoPlayCancel();
}

}  // namespace Shell
