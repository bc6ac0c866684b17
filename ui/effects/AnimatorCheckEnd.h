#pragma once
// Reports once per pass when the current state of an animation player has
// played through: at 90 % of the pass, or at the loop boundary when a frame
// skipped the last tenth.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Animator.h"

namespace OriUI {

class AnimatorCheckEnd : public Engine::Component {
 public:
  // The state's information and the first clip playing on layer 0 (none
  // when it plays none).
  using EndHandler = std::function<void(const Engine::AnimatorStateInfo&, const Engine::AnimationClip*)>;

  Engine::Ref<Engine::Animator> animator;  // else the one on its own object
  EndHandler OnAnimatorStateEnd = [](const Engine::AnimatorStateInfo&, const Engine::AnimationClip*) {};

 protected:
  void Start() override;
  void Update() override;

 private:
  float _lastNormalizedTime = 0;
  bool thisAnimAlreadyEnd = false;
};

}  // namespace OriUI
