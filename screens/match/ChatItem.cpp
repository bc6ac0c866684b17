/*
 * Set gives the row its id and text, and a click sends the id alone, without the text. The click
 * then records a statistic and takes the dialog off the stack.
 */
#include "screens/match/ChatItem.h"

#include "core/CChess.h"
#include "core/OnlineGameMode.h"
#include "core/services/IClient.h"
#include "core/services/INetworkModule.h"
#include "core/services/StatEvent.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/json/JObject.h"
#include "screens/shell/ModMenu.h"

namespace Match {

void ChatItem::Awake() {
  if (auto* button = gameObject()->GetComponent<Engine::Button>())
    button->onClick.AddListener([self = Engine::Ref<ChatItem>(this)] {
      if (self) self->OnPresetClick();
    });
}

void ChatItem::Set(int presetId, const std::string& text) {
  id = presetId;
  if (msg) msg->SetText(text);
}

void ChatItem::OnPresetClick() {
  // Without a client the request is skipped, but the statistic and the closing still follow.
  if (IClient* client = IClient::Ins()) {
    OriPlugin::Data::Json::JObject param;
    param.Set("id", id);
    client->Network().Req("Desk.SendChatPreset", param, true, {});
  }
  StatParams stat{{"序号", id}};
  // The mode is added only when there is a game and it has a desk mode; otherwise the statistic
  // carries the id alone.
  if (const CChess* chess = CChess::Ins())
    if (const auto mode = chess->DeskMode()) stat.emplace("模式", ::Name(*mode));
  StatEvent::联机对战_发送聊天.Trigger(stat);
  // The row goes with the dialog.
  if (Shell::ModMenu* menu = Shell::ModMenu::Ins()) menu->Back(true);
}

}  // namespace Match
