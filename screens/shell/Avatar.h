#pragma once
// One cell of the avatar grid: its number, picture and selection mark.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Shell {

class Avatar : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> iCheck;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Button> button;
  int avatarId = 0;

  void SetChecked(bool on);
};

}  // namespace Shell
