#pragma once
// The game-server link's quality as one of four icons, refreshed each second.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Shell {

class NetworkStateIcon : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> icons;

  // 0 no link, 1 slow (above 1000 ms), 2 fair (501 to 1000 ms), 3 good.
  static int IconFor(bool connected, int32_t pingMs);
  void Show(int icon);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  Engine::TaskHandle refresh_;
};

}  // namespace Shell
