#pragma once
// Keeps the whole design canvas inside the window: the scaler matches the
// side that is short compared with the design, at every frame, so resizing
// the window keeps everything in view.
#include "engine/Component.h"

namespace Shell {

class CanvasFit : public Engine::Component {
 public:
  void Fit();

 protected:
  void Update() override { Fit(); }
};

}  // namespace Shell
