#pragma once
// The hint button of the match screen, a focus item: places a stone on the
// board point under the button's focus position and stops the highlight.
#include "engine/ui/EventHandlers.h"
#include "ui/focus/FocusItem.h"

class HintBtn : public OriPlugin::Focus::FocusItem, public Engine::IPointerClickHandler {
 public:
  void OnClick();
  void OnPointerClick(Engine::PointerEventData&) override { OnClick(); }

  static void Register();  // "Game.HintBtn"
};
