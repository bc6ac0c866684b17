#pragma once
// How far a replay has come: "<step text>12/57", empty without a record.
#include "core/services/ClientEvent.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Text;
}

namespace Match {

class StepNumLabel : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> text;

  void Refresh();

  static void Register();  // "Match.StepNumLabel"

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ClientEvent::ListenerId listeners_[3] = {};
};

}  // namespace Match
