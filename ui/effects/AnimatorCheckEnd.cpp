/*
 * Polls layer 0 on every update and calls the handler when a pass ends; the flag blocks repeats
 * until a new pass is under way.
 */
#include "ui/effects/AnimatorCheckEnd.h"

#include <cmath>

#include "engine/GameObject.h"

namespace OriUI {

void AnimatorCheckEnd::Start() {
  if (!animator) animator = GetComponent<Engine::Animator>();
}

void AnimatorCheckEnd::Update() {
  if (!animator) return;
  const Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  const float t = state.normalizedTime;
  // Going from 0.85 to 1.05 raises the whole part from 0 to 1, so the end counts although no frame
  // fell in the last tenth.
  const bool ended = std::fmod(t, 1.0f) >= 0.9f || std::trunc(t) - std::trunc(_lastNormalizedTime) >= 1;
  if (ended && !thisAnimAlreadyEnd) {
    thisAnimAlreadyEnd = true;
    const auto clips = animator->GetCurrentAnimatorClipInfo(0);
    OnAnimatorStateEnd(state, clips.empty() ? nullptr : &clips.front().clip);
  } else if (!ended) {
    thisAnimAlreadyEnd = false;
  }
  _lastNormalizedTime = t;
}

}  // namespace OriUI
