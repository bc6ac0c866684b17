#pragma once
// A tap-to-explain label: a tap shows the tip at full colour, which fades
// out over 1 s after 1 s; a new tap starts it again.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class Text;
}

namespace Match {

class IsOrNotForbidden : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  static constexpr float kHold = 1;
  static constexpr float kFade = 1;

  Engine::Ref<Engine::Text> TipText;
  Engine::Color OriginColor{1, 1, 1, 1};

  void OnPointerClick(Engine::PointerEventData&) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  float shownFor_ = -1;  // below 0: no tip running
};

}  // namespace Match
