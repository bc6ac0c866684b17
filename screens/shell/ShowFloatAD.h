#pragma once
// Shows the host's floating advert over a rectangle while enabled.
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "engine/Component.h"

namespace Engine {
class RectTransform;
}

namespace Shell {

class ShowFloatAD : public Engine::Component {
 public:
  static constexpr float kDelay = 0.1f;

  Engine::Ref<Engine::RectTransform> rectAD;

 protected:
  void OnEnable() override;
  // Also drops a show still waiting, so a hidden widget never shows an advert.
  void OnDisable() override;

 private:
  void ShowFloat();
  Engine::TaskHandle pending_;
};

}  // namespace Shell
