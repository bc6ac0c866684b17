/*
 * Watches each frame for the release of the back key and either hands over to the host or asks
 * once.
 */
#include "screens/shell/QuitGameInAndorid.h"

#include "client/Client.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/TimedSteps.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/LString.h"

namespace Shell {

void QuitGameInAndorid::OnUIPause(bool) {
  // A new cover has to drop the waiting task, or it would clear the flag while the screen is
  // covered again.
  uncover_.Cancel();
  isBeCover = true;
}

void QuitGameInAndorid::OnUIResume(bool) {
  uncover_ = Engine::Steps::WaitFrames(this, 1, [this] { isBeCover = false; });
}

void QuitGameInAndorid::Update() {
  if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape) || isBeCover) return;
  Client* client = Client::Ins();
  if (client && client->Config->SupportQuit) {
    client->Native->Quit();
    return;
  }
  if (!isShowDialog) Ask();
}

void QuitGameInAndorid::Ask() {
  isShowDialog = true;
  CommonDialog::Confirm(
      OriPlugin::Localization::LocalizedUtil::t(LString::Quit_Game), [] { Engine::Application::Quit(); },
      [self = Engine::Ref<QuitGameInAndorid>(this)] {
        // Lets the question be asked again; the screen may be gone by then.
        if (self) self->isShowDialog = false;
      });
}

}  // namespace Shell
