#pragma once
// A stand-in for an animation state-machine player: layer 0 plays one state
// at a time, whose normalized time counts passes (whole part) and progress
// in the current pass (fraction), with the clips the state plays. Drawing
// poses is the renderer's; this keeps the timing observable.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Engine {

struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
};

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0;
  float length = 0;
};

struct AnimatorClipInfo {
  AnimationClip clip;
  float weight = 1;
};

class Animator : public Component {
 public:
  float speed = 1;

  // Starts a state over its clips from a normalized time; its length is the
  // longest clip's.
  void Play(const std::string& state, std::vector<AnimationClip> clips, float normalizedTime = 0);
  void SetNormalizedTime(float normalizedTime) { state_.normalizedTime = normalizedTime; }

  // Only layer 0 exists; other layers answer an empty state and no clips.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

  // Advances the state by dt seconds.
  void Step(float dt);

 protected:
  void Update() override;

 private:
  AnimatorStateInfo state_;
  std::vector<AnimationClip> clips_;
};

}  // namespace Engine
