#pragma once
// Start-up settings of the player: the frame rate and the screen's sleep.
#include "engine/Component.h"

namespace KezUtility {

class CommonPlayerSetting : public Engine::Component {
 public:
  int targetFrameRate = 60;
  bool neverSleep = true;  // the screen never dims or sleeps

 protected:
  void Awake() override;
};

}  // namespace KezUtility
