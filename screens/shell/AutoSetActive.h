#pragma once
// A passing marker: its object goes 2 s after each time it is shown.
#include "engine/Component.h"
#include "engine/FrameTask.h"

namespace Shell {

class AutoSetActive : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::TaskHandle end_;
};

}  // namespace Shell
