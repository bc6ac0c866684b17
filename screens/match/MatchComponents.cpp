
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
#include "screens/match/IsOrNotForbidden.h"
#include "screens/match/LobbyComponents.h"
#include "screens/match/LocalGameOverDialog.h"
#include "screens/match/LocalSelectBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/match/MatchEntries.h"
#include "screens/match/OnlineSelectBoard.h"
#include "screens/match/PlayerInfoItem.h"
#include "screens/match/PresetPlace.h"
#include "screens/match/ShowByMode.h"
#include "screens/match/ShowEffect.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ScreenRoutes.h"
#include "screens/shell/SettingDialog.h"

namespace Match {

namespace {
using Engine::ComponentFactory;

void RegisterLayout() {
  ComponentFactory::Register<PresetPlace>("Match.PresetPlace")
      .Setting("anchorMin", &PresetPlace::anchorMin)
      .Setting("anchorMax", &PresetPlace::anchorMax)
      .Setting("pivot", &PresetPlace::pivot)
      .Setting("sizeDelta", &PresetPlace::sizeDelta)
      .Setting("anchoredPosition", &PresetPlace::anchoredPosition);
  ComponentFactory::Register<BoardFit>("Match.BoardFit").Setting("frameSize", &BoardFit::frameSize);
  ComponentFactory::Register<ClickCall>("Match.ClickCall")
      .Setting("target", &ClickCall::target)
      .Setting("method", &ClickCall::method)
      .Setting("arg", &ClickCall::arg);
}

void RegisterGameBoard() {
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
  ComponentFactory::Register<PlayerInfoItem>("Match.PlayerInfoItem")
      .Setting("content", &PlayerInfoItem::content)
      .Setting("nameLabel", &PlayerInfoItem::nameLabel)
      .Setting("rankLabel", &PlayerInfoItem::rankLabel)
      .Setting("chatBubble", &PlayerInfoItem::chatBubble)
      .Setting("chatText", &PlayerInfoItem::chatText);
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
  Shell::ScreenRoutes::Register("LocalSelectBoard", &LocalSelectBoard::Show);
  Shell::ScreenRoutes::Register("EndGameChapterBoard", &EndGameChapterBoard::Show);
  Shell::ScreenRoutes::Register("OnlineSelectBoard", &OnlineSelectBoard::Show);
  Shell::ScreenRoutes::Register("BookBoard", &BookBoard::Show);
  Shell::SettingDialog::ShowForbiddenDialog = &ForbiddenDialog::Show;
  // The link's seats: a seat taken, a resumed desk or an accepted invitation
  // opens the game screen; leaving for the menu closes what covers it.
  NetworkModule::screens.OpenGame = &GameBoard::Show;
  NetworkModule::screens.BackToMenu = [] {
    if (Shell::MainBoard::Group) Shell::ModMenu::Ins()->BackTo(Shell::MainBoard::Group, true);
  };
  ServeInvitations();
}
}  // namespace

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
