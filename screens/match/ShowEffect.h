#pragma once
// A restartable effect: showing it hides and re-shows its object, which
// starts it again, optionally at a new place first.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Match {

class ShowEffect : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> effectObject;

  void Show(bool show);
  void Show(bool show, Engine::Vector2 to);

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::RectTransform> rect_;
};

}  // namespace Match
