#pragma once
// A text that shows the local time as "HH:mm", refreshed each second.
#include "engine/Component.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"

namespace Engine {
class Text;
}

namespace Shell {

class TimeLabel : public Engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  Engine::Ref<Engine::Text> text_;
  Engine::TaskHandle refresh_;
};

}  // namespace Shell
