#pragma once
// Shows the host's native advert over a rectangle while enabled; once the
// player has removed adverts the widget hides its own object instead.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class RectTransform;
}

namespace Shell {

class ShowNativeAD : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> rectAD;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Shell
