#pragma once
// The device's battery charge as an image's fill, refreshed every 30 s.
#include "engine/Component.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"

namespace Engine {
class Image;
}

namespace Shell {

class BatteryIcon : public Engine::Component {
 public:
  static constexpr float kPeriod = 30;

  Engine::Ref<Engine::Image> slider;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  Engine::TaskHandle refresh_;
};

}  // namespace Shell
