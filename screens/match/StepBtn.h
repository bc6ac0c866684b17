#pragma once
// A replay step button, forward or back: enabled while there is a move to
// step over, greyed while auto-play runs. Its click steps the match.
#include "core/services/ClientEvent.h"
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class Button;
}

namespace Match {

class StepBtn : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  bool next = true;   // false: the back button
  bool autoPlay = false;  // locked by auto-play

  void setAuto(bool a);
  void refresh();
  void OnPointerClick(Engine::PointerEventData&) override;

  static void Register();  // "Match.StepBtn"

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Button* Button() const;
  void SetEnabled(bool enabled) const;

  ClientEvent::ListenerId listeners_[3] = {};
};

}  // namespace Match
