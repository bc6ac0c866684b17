#pragma once
// The turn ring of a player card: filled by the share of the move time left,
// its spark turned with it, both red in the last seconds.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Match {

class TurnTimer : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> ring, fx;
  std::string redRingSptName = "d_progress_red";
  std::string redFxSptName = "d_progress_effect_red";

  // t: 0..1, the share of the move time left.
  void Set(float t, bool isRed);

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Engine::Sprite> ringSprite_, fxSprite_;
};

}  // namespace Match
