#include "screens/shell/ModMenu.h"

#include "core/services/IClient.h"
#include "core/services/IClientConfig.h"
#include "engine/GameObject.h"
#include "ui/focus/FocusRoot.h"

namespace Shell {

void ModMenu::OnUIGroupCreated(OriUI::UIGroup& group) {
  IClient* client = IClient::Ins();
  Engine::GameObject* object = group.gameObject();
  if (client && object && client->Config().TVMode()) object->AddComponent<OriPlugin::Focus::FocusRoot>();
}

}  // namespace Shell
