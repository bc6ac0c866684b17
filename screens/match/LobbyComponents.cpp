/*
 * Registers the lobby side's components with the component factory, each under a string name and
 * with its settings tied to member fields. A setting pairs a name with a pointer to the field that
 * receives it, so a component's fields can be filled without code of its own. The scroller and the
 * spectating screens bring their own registration functions, which are called from here.
 */
#include "screens/match/LobbyComponents.h"

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/match/BattleDialog.h"
#include "screens/match/BookBoard.h"
#include "screens/match/HistoryDialog.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/match/PostInfoItem.h"
#include "screens/match/WatchComponents.h"
#include "screens/shell/LoadingItem.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/shell/TabBtn.h"
#include "ui/lists/SimpleScroller.h"

namespace Match {

void RegisterLobbyComponents() {
  using Engine::ComponentFactory;
  // The boards and the history dialog below have a scroll field, and the scroller type registers
  // itself.
  SimpleScroller::Register();
  // The registered names start with "Game." although the classes live in namespace Match; the
  // string, not the C++ name, identifies the component.
  ComponentFactory::Register<OnlineSelectBoard>("Game.OnlineSelectBoard")
      .Setting("matchBtn", &OnlineSelectBoard::matchBtn)
      .Setting("watchBtn", &OnlineSelectBoard::watchBtn)
      .Setting("searchNode", &OnlineSelectBoard::searchNode)
      .Setting("watchListItemTemplate", &OnlineSelectBoard::watchListItemTemplate)
      .Setting("scroll", &OnlineSelectBoard::scroll)
      .Setting("loading", &OnlineSelectBoard::loading)
      .Setting("playerCountLabel", &OnlineSelectBoard::playerCountLabel)
      .Setting("txtCoins", &OnlineSelectBoard::txtCoins)
      .Setting("enterCostBamboo", &OnlineSelectBoard::enterCostBamboo)
      .Setting("isTQNVGame", &OnlineSelectBoard::isTQNVGame)
      .Setting("roomBtns", &OnlineSelectBoard::roomBtns)
      .Setting("searchItems", &OnlineSelectBoard::searchItems)
      .Setting("refreshBtn", &OnlineSelectBoard::refreshBtn)
      .Setting("searchBtn", &OnlineSelectBoard::searchBtn)
      .Setting("rankBtn", &OnlineSelectBoard::rankBtn)
      .Setting("battleBtn", &OnlineSelectBoard::battleBtn)
      .Setting("forbiddenBtn", &OnlineSelectBoard::forbiddenBtn);
  // The compiler checks the member pointers but not the strings: renaming a field breaks the build
  // here, while a changed string still compiles and no longer matches data that uses the old one.
  ComponentFactory::Register<BattleDialog>("Game.BattleDialog")
      .Setting("mask", &BattleDialog::mask)
      .Setting("player", &BattleDialog::player)
      .Setting("strangerNode", &BattleDialog::strangerNode)
      .Setting("friendNode", &BattleDialog::friendNode)
      .Setting("strangerSetting", &BattleDialog::strangerSetting)
      .Setting("strangerMark", &BattleDialog::strangerMark)
      .Setting("acceptBtn", &BattleDialog::acceptBtn)
      .Setting("rejectBtn", &BattleDialog::rejectBtn);
  ComponentFactory::Register<BookBoard>("Game.BookBoard")
      .Setting("scroll", &BookBoard::scroll)
      .Setting("loading", &BookBoard::loading)
      .Setting("tabBtns", &BookBoard::tabBtns)
      .Setting("refreshBtn", &BookBoard::refreshBtn);
  // Both fields are checked for null when the dialog is shown, so either may be left out. The
  // static data is no setting, as the fetch fills it.
  ComponentFactory::Register<HistoryDialog>("Game.HistoryDialog")
      .Setting("scroll", &HistoryDialog::scroll)
      .Setting("closeBtn", &HistoryDialog::closeBtn);
  ComponentFactory::Register<PostInfoItem>("Game.PostInfoItem")
      .Setting("viewText", &PostInfoItem::viewText)
      .Setting("resultText", &PostInfoItem::resultText)
      .Setting("timeText", &PostInfoItem::timeText)
      .Setting("playerList", &PostInfoItem::playerList)
      .Setting("button", &PostInfoItem::button);
  RegisterWatchComponents();
}

}  // namespace Match
