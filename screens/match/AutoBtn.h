#pragma once
// The replay's auto-play button: plays the record's next move at once and
// then one a second of real time, locks the step buttons meanwhile, and
// stops at the record's end, on a restart or on a second click.
#include <vector>

#include "core/services/ClientEvent.h"
#include "engine/Component.h"
#include "engine/FrameTask.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {
class GameObject;
}

namespace Match {

class StepBtn;

class AutoBtn : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  static constexpr float kPace = 1;  // real seconds between two moves

  Engine::Ref<Engine::GameObject> play, stop;
  std::vector<Engine::Ref<StepBtn>> buttons;
  bool autoPlay = false;

  void OnClick() { SetAuto(!autoPlay); }
  void SetAuto(bool v);
  void OnPointerClick(Engine::PointerEventData&) override { OnClick(); }

  static void Register();  // "Match.AutoBtn"

 protected:
  void Start() override { ShowFace(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFace();
  void RunNextMove(float wait);
  void PlayNext();

  Engine::TaskHandle next_;
  ClientEvent::ListenerId onStart_ = 0, onMove_ = 0;
};

}  // namespace Match
