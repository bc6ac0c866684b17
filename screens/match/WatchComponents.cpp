/*
 * Ties the screens' C++ types to the names templates use. WatchListItem and WatchBoard are
 * registered here with each setting name bound to the member it fills, and then WatchBoard and
 * WatchChatPanel run their own registration.
 */
#include "screens/match/WatchComponents.h"

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/match/WatchBoard.h"
#include "screens/match/WatchChatPanel.h"
#include "screens/match/WatchListItem.h"
#include "screens/shell/PlayerIconItem.h"

namespace Match {

void RegisterWatchComponents() {
  using Engine::ComponentFactory;
  // The strings are what templates refer to, so a member can be renamed freely, but a changed
  // string must change in the templates too.
  ComponentFactory::Register<WatchListItem>("Match.WatchListItem")
      .Setting("watchLabel", &WatchListItem::watchLabel)
      .Setting("turnLabel", &WatchListItem::turnLabel)
      .Setting("timeLabel", &WatchListItem::timeLabel)
      .Setting("playerList", &WatchListItem::playerList)
      .Setting("button", &WatchListItem::button);
  ComponentFactory::Register<WatchBoard>("Match.WatchBoard")
      .Setting("boardArea", &WatchBoard::boardArea)
      .Setting("playerInfoItemTop", &WatchBoard::playerInfoItemTop)
      .Setting("playerInfoItemBottom", &WatchBoard::playerInfoItemBottom)
      .Setting("onlinePanel", &WatchBoard::onlinePanel)
      .Setting("watchCount", &WatchBoard::watchCount);
  WatchBoard::Register();
  WatchChatPanel::Register();
}

}  // namespace Match
