#pragma once
// A keyed curve: cubic Hermite between keys by their tangents, held at the
// first and last key's value outside the keyed range.
#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // Keeps the keys sorted by time; returns the index the key landed at.
  int AddKey(const Keyframe& key);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }

  // No keys: 0. One key: its value everywhere.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
