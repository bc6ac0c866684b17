/*
 * Passes a cell's click to the current ClickConfirmPiece with the stored point; a disabled cell or
 * absent input drops it.
 */
#include "core/screens/BoardFocusItem.h"

#include "core/ClickConfirmPiece.h"
#include "engine/ComponentFactory.h"

void BoardFocusItem::OnClick() {
  if (!IsActiveAndEnabled()) return;
  if (ClickConfirmPiece* input = ClickConfirmPiece::Ins()) input->OnPointClick(pos);
}

void BoardFocusItem::Register() {
  Engine::ComponentFactory::Register<BoardFocusItem>("Game.BoardFocusItem").Inherit<OriPlugin::Focus::FocusItem>();
}
