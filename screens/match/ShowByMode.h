#pragma once
// Shows its targets (its own object when none) only in some game modes, or
// only outside them, as the current match set-up says when it is created.
#include <vector>

#include "core/GameMode.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

namespace Match {

class ShowByMode : public Engine::Component {
 public:
  std::vector<GameMode> Modes;
  bool Show = true;
  std::vector<Engine::Ref<Engine::GameObject>> Targets;

  // Applies the rule for the current set-up again.
  void Apply();

 protected:
  void Awake() override { Apply(); }
};

}  // namespace Match
