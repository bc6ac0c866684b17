/*
 * Check copies the configuration's Guide flag into the static showGuide and then calls Show, which
 * returns early while it is off; nothing here hides objects already revealed.
 */
#include "screens/shell/GuideBtnShow.h"

#include "client/Client.h"
#include "engine/GameObject.h"
#include "screens/shell/GuideMobileDialog.h"

namespace Shell {

void GuideBtnShow::Check() {
  Client* client = Client::Ins();
  showGuide = client && client->Config->Guide;
  Show();
}

void GuideBtnShow::Show() {
  if (!showGuide) return;
  if (!defaultClick) {
    GuideMobileDialog::Show();
    defaultClick = true;
  }
  for (const auto& object : childObj)
    if (object) object->SetActive(true);
}

}  // namespace Shell
