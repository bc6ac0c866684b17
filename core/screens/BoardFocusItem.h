#pragma once
// The TV focus cell of one board point. Enabled is whether the remote may
// focus it; until the focus layer lands it stands in for the cell's focus item.
#include "engine/Vector.h"
#include "engine/Component.h"

class BoardFocusItem : public Engine::Component {
 public:
  Engine::Vector2 pos;      // the point (x, y), set by the board
  bool FirstFocus = false;  // the preferred cell when the focus layer picks one

  // The remote's confirm key on this cell.
  void OnClick();

  static void Register();  // "Game.BoardFocusItem"
};
