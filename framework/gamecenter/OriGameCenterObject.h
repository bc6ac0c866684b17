#pragma once
// The persistent engine object of the game-centre client: each frame hands
// the frame's unscaled time to the client's timers.
#include "engine/Component.h"

namespace OriPlugin::OriGameCenter {

class OriGameCenterObject : public Engine::Component {
 protected:
  void Update() override;
};

}  // namespace OriPlugin::OriGameCenter
