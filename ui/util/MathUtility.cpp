/*
 * Steps angles and interpolates values frame by frame. The interpolations share one timer step,
 * and the caller owns the timer: it must start at 0 for each new run.
 */
#include "ui/util/MathUtility.h"

#include <cmath>

#include "engine/Mathf.h"
#include "engine/Time.h"

namespace KezUtility {

namespace {
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Steps along the signed shortest difference: from 350 towards 10 by 5, delta is 20 and the result
// is 355. The result is not wrapped, so it can pass 360, but a target nearer than maxDelta is
// returned exactly.
float AngleTowards(float current, float target, float maxDelta) {
  const float delta = Engine::Mathf::DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Advance(float& timer, float time) {
  timer += Engine::Time::DeltaTime();
  return time > 0 ? Engine::Mathf::Clamp01(timer / time) : 1;
}
}  // namespace

Engine::Vector3 MathUtility::MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float t) {
  return {AngleTowards(from.x, to.x, t), AngleTowards(from.y, to.y, t), AngleTowards(from.z, to.z, t)};
}

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
  return Engine::Mathf::LerpUnclamped(from, to, Advance(timer, time));
}

Engine::Vector3 MathUtility::UniformLerp(Engine::Vector3 from, Engine::Vector3 to, float& timer, float time) {
  return Engine::Vector3::LerpUnclamped(from, to, Advance(timer, time));
}

// Keep from and to fixed during a run, since the fraction counts from the start. Blending
// components shortens the quaternion, hence the normalising.
Engine::Quaternion MathUtility::UniformLerp(Engine::Quaternion from, Engine::Quaternion to, float& timer, float time) {
  const float f = Advance(timer, time);
  const auto lerp = [f](float a, float b) { return Engine::Mathf::LerpUnclamped(a, b, f); };
  return Engine::Quaternion(lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.z, to.z), lerp(from.w, to.w)).Normalized();
}

}  // namespace KezUtility
