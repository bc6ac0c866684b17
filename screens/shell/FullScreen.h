#pragma once
// Stretches its rectangle over the fitted game area; a side that does not
// extend stops at the safe area.
#include "engine/Component.h"
#include "engine/Vector.h"

namespace Shell {

class FullScreen : public Engine::Component {
 public:
  bool ExtendToTop = true;
  bool ExtendToBottom = true;
  bool ExtendToLeft = true;
  bool ExtendToRight = true;

  void Fit();

 protected:
  void OnEnable() override { Fit(); }
  void Update() override;

 private:
  Engine::Vector2 lastSize_{-1, -1};
};

}  // namespace Shell
