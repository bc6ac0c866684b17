#include "screens/shell/ShellSeats.h"

#include "client/FriendModule.h"
#include "client/NetworkModule.h"
#include "screens/shell/Black.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/FriendChatBoard.h"
#include "screens/shell/WaitTip.h"

namespace Shell {

void ShellSeats::Awake() {
  NetworkModule::screens.Busy = [](bool shown) {
    if (shown) WaitTip::Show();
    else WaitTip::Hide();
  };
  FriendModule::screens.ChatOpen = [] { return FriendChatBoard::Ins() != nullptr; };
}

void ShellSeats::OnDestroy() {
  NetworkModule::screens.Busy = nullptr;
  FriendModule::screens.ChatOpen = nullptr;
}

void ShellSeats::Tip::ShowText(const std::string& text) { Shell::CommonTip::Show(text); }

void ShellSeats::Dialog::OpenConfirm(const std::string& content, const std::string& confirmText,
                                     const std::string& cancelText, Action confirmAction, Action cancelAction) {
  Shell::CommonDialog::Confirm(content, confirmText, cancelText, std::move(confirmAction), std::move(cancelAction));
}

void ShellSeats::Cover::Fade(float duration, Action onFadeOut, Action onFadeIn) {
  Shell::Black::FadeOutIn(duration, std::move(onFadeOut), std::move(onFadeIn));
}

}  // namespace Shell
