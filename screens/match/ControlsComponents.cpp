/*
 * Ties the names written in templates to the classes and fields of the in-match controls. Each
 * Register call names a component, and the Setting calls chained to it name the fields a template
 * may fill.
 */
#include "screens/match/ControlsComponents.h"

#include "engine/ComponentFactory.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/match/ChatDialog.h"
#include "screens/match/ChatItem.h"
#include "screens/match/DrawLimitNum.h"
#include "screens/match/LocalUndoDialog.h"
#include "screens/match/UndoBtn.h"
#include "screens/shell/RedPoint.h"

namespace Match {

// The strings are the contract with the templates: a field can be renamed here freely, but a
// changed string no longer matches the templates that use it.
void RegisterControlsComponents() {
  using Engine::ComponentFactory;
  ComponentFactory::Register<UndoBtn>("Game.UndoBtn")
      .Setting("forMe", &UndoBtn::forMe)
      .Setting("redPoint", &UndoBtn::redPoint);
  ComponentFactory::Register<LocalUndoDialog>("Game.LocalUndoDialog")
      .Setting("BtnConfirm", &LocalUndoDialog::BtnConfirm)
      .Setting("BtnCancel", &LocalUndoDialog::BtnCancel)
      .Setting("ConfirmText", &LocalUndoDialog::ConfirmText)
      .Setting("CancelText", &LocalUndoDialog::CancelText)
      .Setting("ToggleTip", &LocalUndoDialog::ToggleTip)
      .Setting("ToggleMark", &LocalUndoDialog::ToggleMark);
  ComponentFactory::Register<DrawLimitNum>("Game.DrawLimitNum")
      .Setting("redPoint", &DrawLimitNum::redPoint)
      .Setting("txtNum", &DrawLimitNum::txtNum);
  // "template" fills rowTemplate; the names differ because template is a reserved word in C++.
  ComponentFactory::Register<ChatDialog>("Game.ChatDialog")
      .Setting("template", &ChatDialog::rowTemplate)
      .Setting("container", &ChatDialog::container)
      .Setting("BtnClose", &ChatDialog::BtnClose);
  ComponentFactory::Register<ChatItem>("Game.ChatItem").Setting("msg", &ChatItem::msg);
}

}  // namespace Match
