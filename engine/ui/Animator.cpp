/*
 * Keeps time for a state without posing anything: Play sets the state, each Update moves its
 * normalized time on by the frame's delta, and the getters hand out copies.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/Time.h"

namespace Engine {

void Animator::Play(const std::string& state, std::vector<AnimationClip> clips, float normalizedTime) {
  clips_ = std::move(clips);
  float length = 0;
  for (const AnimationClip& clip : clips_) length = std::max(length, clip.length);
  state_ = {state, normalizedTime, length};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return layer == 0 ? state_ : AnimatorStateInfo{}; }

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
  std::vector<AnimatorClipInfo> playing;
  if (layer != 0) return playing;
  for (const AnimationClip& clip : clips_) playing.push_back({clip, 1});
  return playing;
}

void Animator::Step(float dt) {
  // A state of length 0, as with no clips, stands still, which also avoids dividing by zero. With
  // length 2 and speed 1, 0.5 seconds add 0.25.
  if (state_.length > 0) state_.normalizedTime += dt * speed / state_.length;
}

void Animator::Update() { Step(Time::DeltaTime()); }

}  // namespace Engine
