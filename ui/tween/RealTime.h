#pragma once
// The unscaled clock of tweens, so that they run while the game's time
// scale is slowed or stopped.
#include "engine/Component.h"

namespace OriUI {

class RealTime : public Engine::Component {
 public:
  // Unscaled seconds since start-up, at the start of this frame.
  static float time();
  // Unscaled length of the last frame.
  static float deltaTime();
};

}  // namespace OriUI
