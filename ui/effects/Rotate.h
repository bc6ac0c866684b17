#pragma once
// Spins its object about its own axes.
#include "engine/Component.h"
#include "engine/Vector.h"

namespace OriUI {

class Rotate : public Engine::Component {
 public:
  Engine::Vector3 eulerAngle;  // degrees per second about the own x, y and z axes
  // Game time (stops while the game is paused) or real time.
  bool timeScale = true;

 protected:
  void Update() override;
};

}  // namespace OriUI
