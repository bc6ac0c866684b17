/*
 * Registers the components the board scene is built from and loads templates through the
 * patch-aware resource loader.
 */
#include "core/CoreComponents.h"

#include "core/CChess.h"
#include "core/CChessBoard.h"
#include "core/ClickConfirmPiece.h"
#include "core/DragToPutChess.h"
#include "core/VeDidaPiece.h"
#include "core/screens/BoardFocusItem.h"
#include "core/screens/HintBtn.h"
#include "engine/ComponentFactory.h"
#include "ui/focus/FocusComponents.h"
#include "framework/resources/UResources.h"
#include "ui/tween/TweenComponents.h"

void CoreComponents::Register() {
  OriUI::RegisterTweenComponents();  // the effects fade with tweens
  CChessBoard::Register();
  ClickConfirmPiece::Register();
  DragToPutChess::Register();
  CChess::Register();
  OriPlugin::Focus::FocusComponents::Register();
  BoardFocusItem::Register();
  HintBtn::Register();
  Engine::ComponentFactory::Register<VeDidaPiece>("Game.VeDidaPiece");
}

std::shared_ptr<Engine::Template> CoreComponents::LoadTemplate(std::string_view path) {
  // Done on every load, so a template can be read whether or not Register has run; the loader must
  // be known before Load asks for a Template.
  Engine::Template::RegisterLoader();
  return OriPlugin::Update::UResources::Load<Engine::Template>(path);
}
