/*
 * Registers the match screens' component types with their template settings, then plugs the
 * screens into the shell and the network module. Each group has its own function, and
 * RegisterMatchComponents calls them in turn, together with the registrations kept beside other
 * components. A type's fields are bound to quoted names through ComponentFactory, while several
 * types also add to their registration in a static Register of their own. The routes and hooks
 * come last and store functions to be called later, so no screen is opened from here.
 */
#include "screens/match/MatchComponents.h"

#include "client/NetworkModule.h"
#include "core/CoreComponents.h"
#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/match/BoardFit.h"
#include "screens/match/BookBoard.h"
#include "screens/match/ClickCall.h"
#include "screens/match/ControlsComponents.h"
#include "screens/match/EndGameChapterBoard.h"
#include "screens/match/EndGameComponents.h"
#include "screens/match/FlagAction.h"
#include "screens/match/ForbiddenDialog.h"
#include "screens/match/GameBoard.h"
#include "screens/match/GameOverItem.h"
#include "screens/match/GameOverPlayerItem.h"
#include "screens/match/IsOrNotForbidden.h"
#include "screens/match/LobbyComponents.h"
#include "screens/match/LocalGameOverDialog.h"
#include "screens/match/LocalSelectBoard.h"
#include "screens/match/MatchEntries.h"
#include "screens/match/OnlineGameOverDialog.h"
#include "screens/match/OnlineGamePanel.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/shell/PlayerIconItem.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/match/PresetPlace.h"
#include "screens/match/ScreenSeams.h"
#include "screens/match/ShowByMode.h"
#include "screens/match/ShowEffect.h"
#include "screens/match/TurnTimer.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenRoutes.h"
#include "screens/shell/SettingDialog.h"

namespace Match {

namespace {
using Engine::ComponentFactory;

// The quoted names are independent of the C++ members: the compiler checks the member's type but
// not that a template uses the same spelling. Renaming a member leaves templates working; changing
// the string does not.
void RegisterLayout() {
  ComponentFactory::Register<PresetPlace>("Match.PresetPlace")
      .Setting("anchorMin", &PresetPlace::anchorMin)
      .Setting("anchorMax", &PresetPlace::anchorMax)
      .Setting("pivot", &PresetPlace::pivot)
      .Setting("sizeDelta", &PresetPlace::sizeDelta)
      .Setting("anchoredPosition", &PresetPlace::anchoredPosition);
  ComponentFactory::Register<BoardFit>("Match.BoardFit").Setting("frameSize", &BoardFit::frameSize);
  // The three settings describe a click as data: a target, the name of a method and an argument. A
  // method named this way has to be known by that name too, which is why dialogs add their click
  // handlers in their own Register.
  ComponentFactory::Register<ClickCall>("Match.ClickCall")
      .Setting("target", &ClickCall::target)
      .Setting("method", &ClickCall::method)
      .Setting("arg", &ClickCall::arg);
}

// The small card's nodes, as members of the game card.
template <class Card = PlayerInfoItem, class T>
T Card::*OfCard(T Shell::PlayerIconItem::*member) {
  // A pointer to a base class member converts by itself to a pointer to the same member of a
  // derived class, and that conversion is the whole job here. Card has to derive from
  // PlayerIconItem or this line does not compile. T comes from the argument; Card falls back to
  // PlayerInfoItem, so other cards name themselves at the call.
  return member;
}

void RegisterCards() {
  ComponentFactory::Register<TurnTimer>("Match.TurnTimer")
      .Setting("ring", &TurnTimer::ring)
      .Setting("fx", &TurnTimer::fx)
      .Setting("redRingSptName", &TurnTimer::redRingSptName)
      .Setting("redFxSptName", &TurnTimer::redFxSptName);
  ComponentFactory::Register<PlayerDeskParts>("Match.PlayerDeskParts")
      .Setting("timerNode", &PlayerDeskParts::timerNode)
      .Setting("totalTimeRemain", &PlayerDeskParts::totalTimeRemain)
      .Setting("stepTimeRemain", &PlayerDeskParts::stepTimeRemain)
      .Setting("offlineNode", &PlayerDeskParts::offlineNode)
      .Setting("readyNode", &PlayerDeskParts::readyNode)
      .Setting("readyTimerNode", &PlayerDeskParts::readyTimerNode)
      .Setting("readyTimerText", &PlayerDeskParts::readyTimerText)
      .Setting("finalCDText", &PlayerDeskParts::finalCDText)
      .Setting("turnTimer", &PlayerDeskParts::turnTimer);
  // The nickname, rank and avatar are inherited, and &PlayerInfoItem::nickname would still have
  // the base class in its type. OfCard turns it into a member of this card, so the whole chain
  // speaks of one class.
  ComponentFactory::Register<PlayerInfoItem>("Match.PlayerInfoItem")
      .Setting("content", &PlayerInfoItem::content)
      .Setting("deskParts", &PlayerInfoItem::deskParts)
      .Setting("nickname", OfCard(&Shell::PlayerIconItem::nickname))
      .Setting("rankName", OfCard(&Shell::PlayerIconItem::rankName))
      .Setting("avatar", OfCard(&Shell::PlayerIconItem::avatar))
      .Setting("chatMsgNode", &PlayerInfoItem::chatMsgNode)
      .Setting("chatText", &PlayerInfoItem::chatText);
  // OnlineDesk::Panel instantiates this panel's template and asks the new object for the
  // component, so the type has to be registered before the first online desk needs a panel.
  ComponentFactory::Register<OnlineGamePanel>("Match.OnlineGamePanel")
      .Setting("oppMatchingNode", &OnlineGamePanel::oppMatchingNode)
      .Setting("changeDeskNode", &OnlineGamePanel::changeDeskNode)
      .Setting("changeReadyNode", &OnlineGamePanel::changeReadyNode);
  OnlineGamePanel::Register();
  // Card is given explicitly here because it cannot be deduced from the argument; without it the
  // pointers would come out as members of PlayerInfoItem.
  ComponentFactory::Register<GameOverPlayerItem>("Match.GameOverPlayerItem")
      .Setting("nickname", OfCard<GameOverPlayerItem>(&Shell::PlayerIconItem::nickname))
      .Setting("rankName", OfCard<GameOverPlayerItem>(&Shell::PlayerIconItem::rankName))
      .Setting("avatar", OfCard<GameOverPlayerItem>(&Shell::PlayerIconItem::avatar))
      .Setting("scoreDetaLabel", &GameOverPlayerItem::scoreDetaLabel)
      .Setting("totalScoreLabel", &GameOverPlayerItem::totalScoreLabel)
      .Setting("isTQNVGame", &GameOverPlayerItem::isTQNVGame);
  // The dialog tests each of these ten references before it uses it, so an empty one costs only
  // the part it would have shown.
  ComponentFactory::Register<OnlineGameOverDialog>("Match.OnlineGameOverDialog")
      .Setting("content", &OnlineGameOverDialog::content)
      .Setting("goCoin", &OnlineGameOverDialog::goCoin)
      .Setting("winObj", &OnlineGameOverDialog::winObj)
      .Setting("loseObj", &OnlineGameOverDialog::loseObj)
      .Setting("drawObj", &OnlineGameOverDialog::drawObj)
      .Setting("leftPlayer", &OnlineGameOverDialog::leftPlayer)
      .Setting("rightPlayer", &OnlineGameOverDialog::rightPlayer)
      .Setting("watchAddCoinLabel", &OnlineGameOverDialog::watchAddCoinLabel)
      .Setting("coinAddLabel", &OnlineGameOverDialog::coinAddLabel)
      .Setting("adBtn", &OnlineGameOverDialog::adBtn);
  // Adds the reflected methods, among them OnUIShowArgs and the click handlers, to the fields
  // bound above. Both halves use the type name "Match.OnlineGameOverDialog" and have to keep it
  // equal.
  OnlineGameOverDialog::Register();
}

void RegisterGameBoard() {
  // OnlineDesk works on the screen through onlinePanel, watchNumLabel and the two player cards
  // bound here. The bottom card is the local player's and the top card the opponent's, so swapping
  // the two settings would swap every ready mark and offline sign.
  ComponentFactory::Register<GameBoard>("Match.GameBoard")
      .Setting("boardArea", &GameBoard::boardArea)
      .Setting("playerInfoItemBottom", &GameBoard::playerInfoItemBottom)
      .Setting("playerInfoItemTop", &GameBoard::playerInfoItemTop)
      .Setting("onlinePanel", &GameBoard::onlinePanel)
      .Setting("menuBox", &GameBoard::menuBox)
      .Setting("watchNumLabel", &GameBoard::watchNumLabel)
      .Setting("levelNameText", &GameBoard::levelNameText)
      .Setting("levelNameText_en", &GameBoard::levelNameText_en)
      .Setting("nextLevel", &GameBoard::nextLevel)
      .Setting("hitBtn", &GameBoard::hitBtn)
      .Setting("collectNode", &GameBoard::collectNode)
      .Setting("unCollectNode", &GameBoard::unCollectNode)
      .Setting("goPieces", &GameBoard::goPieces)
      .Setting("isPad", &GameBoard::isPad);
  RegisterCards();
  GameBoard::Register();
}

void RegisterDialogs() {
  ComponentFactory::Register<GameOverItem>("Match.GameOverItem").Setting("descLabel", &GameOverItem::descLabel);
  ComponentFactory::Register<LocalGameOverDialog>("Match.LocalGameOverDialog")
      .Setting("content", &LocalGameOverDialog::content)
      .Setting("localWinNode", &LocalGameOverDialog::localWinNode)
      .Setting("localLoseNode", &LocalGameOverDialog::localLoseNode)
      .Setting("redWinNode", &LocalGameOverDialog::redWinNode)
      .Setting("blackWinNode", &LocalGameOverDialog::blackWinNode)
      .Setting("drawNode", &LocalGameOverDialog::drawNode)
      .Setting("coinAddLabel", &LocalGameOverDialog::coinAddLabel)
      .Setting("shareBtn", &LocalGameOverDialog::shareBtn)
      .Setting("restartBtn", &LocalGameOverDialog::restartBtn)
      .Setting("nextBtn", &LocalGameOverDialog::nextBtn)
      .Setting("backBtn", &LocalGameOverDialog::backBtn)
      .Setting("adBtn", &LocalGameOverDialog::adBtn);
  LocalGameOverDialog::Register();
  // No settings are bound for this board here; the call only makes the type known by its name.
  ComponentFactory::Register<LocalSelectBoard>("Match.LocalSelectBoard");
  LocalSelectBoard::Register();
  ComponentFactory::Register<ForbiddenDialog>("Match.ForbiddenDialog").Setting("ToggleTip", &ForbiddenDialog::ToggleTip);
  ForbiddenDialog::Register();
  ComponentFactory::Register<ForbiddenTipDialog>("Match.ForbiddenTipDialog");
  ForbiddenTipDialog::Register();
}

void RegisterBoardEffects() {
  ComponentFactory::Register<IsOrNotForbidden>("Match.IsOrNotForbidden").Setting("TipText", &IsOrNotForbidden::TipText);
  ComponentFactory::Register<FlagAction>("Match.FlagAction");
  ComponentFactory::Register<ShowByMode>("Match.ShowByMode")
      .Setting("Modes", &ShowByMode::Modes)
      .Setting("Show", &ShowByMode::Show)
      .Setting("Targets", &ShowByMode::Targets);
  ComponentFactory::Register<ShowEffect>("Match.ShowEffect").Setting("effectObject", &ShowEffect::effectObject);
}
// The menu's entries to the match screens, and the settings' explanation of
// the forbidden moves.
void RegisterRoutes() {
  // These names are the keys a route is asked for by, so each must match its caller's spelling
  // exactly. The functions are stored as they are, without the ConnectDialog step that OpenLobby
  // and OpenRecordWall put in front.
  Shell::ScreenRoutes::Register("LocalSelectBoard", &LocalSelectBoard::Show);
  Shell::ScreenRoutes::Register("EndGameChapterBoard", &EndGameChapterBoard::Show);
  Shell::ScreenRoutes::Register("OnlineSelectBoard", &OnlineSelectBoard::Show);
  Shell::ScreenRoutes::Register("BookBoard", &BookBoard::Show);
  // The hook keeps the dependency one way: match code includes the shell's header and leaves a
  // function there for the settings to call.
  Shell::SettingDialog::ShowForbiddenDialog = &ForbiddenDialog::Show;
  // The link's seats: a seat taken, a resumed desk or an accepted invitation
  // opens the game screen; leaving for the menu closes what covers it.
  NetworkModule::screens.OpenGame = &GameBoard::Show;
  // The group is looked up when the call comes, not now, so this may be set before the main board
  // exists. With no group there is nothing to go back to and the call does nothing.
  NetworkModule::screens.BackToMenu = [] {
    if (Shell::MainBoard::Group) Shell::ModMenu::Ins()->BackTo(Shell::MainBoard::Group, true);
  };
  // Fills the friend module's invitation hook in the same manner.
  ServeInvitations();
  ConnectScreenSeams();
}
}  // namespace

// Has to run before a template that names one of these types is loaded, and before OpenGameScreen
// is used, which otherwise finds no game screen and only logs. The routes stay last so that by the
// time a screen can be opened through them its component types are registered.
void RegisterMatchComponents() {
  CoreComponents::Register();
  RegisterLayout();
  RegisterGameBoard();
  RegisterDialogs();
  RegisterBoardEffects();
  RegisterControlsComponents();
  RegisterEndGameComponents();
  RegisterLobbyComponents();
  RegisterRoutes();
}

}  // namespace Match
