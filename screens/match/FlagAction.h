#pragma once
// The last stone's marker blinks when it is shown: five fades to clear of
// 0.4 s each, then it stands opaque white.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Image;
}

namespace Match {

class FlagAction : public Engine::Component {
 public:
  static constexpr float kLoop = 0.4f;
  static constexpr int kLoops = 5;
  static constexpr float kHold = 2;

  Engine::Ref<Engine::Image> FlagImage;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float blinkFor_ = -1;  // below 0: not blinking
};

}  // namespace Match
