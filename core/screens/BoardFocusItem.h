#pragma once
// The TV focus cell of one board point: OK on it hands the point to the tap
// input's marker.
#include "engine/Vector.h"
#include "engine/ui/EventHandlers.h"
#include "ui/focus/FocusItem.h"

class BoardFocusItem : public OriPlugin::Focus::FocusItem, public Engine::IPointerClickHandler {
 public:
  Engine::Vector2 pos;  // the point (x, y), set by the board

  void OnClick();
  void OnPointerClick(Engine::PointerEventData&) override { OnClick(); }

  static void Register();  // "Game.BoardFocusItem"
};
