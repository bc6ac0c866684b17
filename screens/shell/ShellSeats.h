#pragma once
// Serves the game core's toast, confirm dialog, black fade and effects
// player with the shell's screens and sound root, and the link's busy
// indicator, the house-advert dialog, the QR dialog and the gift's reward
// choice of the client modules, while this component lives (on the scene's
// root).
#include <string>

#include "core/screens/AudioManager.h"
#include "core/screens/Black.h"
#include "core/screens/CommonDialog.h"
#include "core/screens/CommonTip.h"
#include "engine/Component.h"

namespace Shell {

class ShellSeats : public Engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  class Tip : public ::CommonTip {
    void ShowText(const std::string& text) override;
  };
  class Dialog : public ::CommonDialog {
    void OpenConfirm(const std::string& content, const std::string& confirmText, const std::string& cancelText,
                     Action confirmAction, Action cancelAction) override;
  };
  class Cover : public ::Black {
    void Fade(float duration, Action onFadeOut, Action onFadeIn) override;
  };
  class Sound : public ::AudioManager, public ISfxPlayer {
    ISfxPlayer& SfxPlayer() override { return *this; }
    void Play(const std::string& clipPath) override;
    void VideoPlayStart() override;
    void VideoPlayCancel() override;
  };
  Tip tip_;
  Dialog dialog_;
  Cover fade_;
  Sound sound_;
};

}  // namespace Shell
