#pragma once
// A slot of the endgame level map for the remote: while it has the focus
// the map eases towards it; OK clicks the level point in the slot.
#include "engine/Object.h"
#include "ui/focus/FocusItem.h"

namespace Engine {
class RectTransform;
}

namespace Match {

class MapPointFocusItem : public OriPlugin::Focus::FocusItem {
 public:
  Engine::Ref<Engine::RectTransform> mapRect;
  float targetY = 0;
  bool isMove = false;

  // How far down the map goes per slot index, in game-area heights.
  static float Factor(int index, int segmentNumber);

  void OnFocused() override;
  void OnLostFocuse() override;
  void DoPointerClick() override;

  static void Register();  // "Match.MapPointFocusItem"

 protected:
  void Update() override;
};

}  // namespace Match
