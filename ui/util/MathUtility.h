#pragma once
// Angle steps and interpolation over a timer the caller keeps.
#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace KezUtility {

class MathUtility {
 public:
  // Each angle moved towards its target by at most t degrees, the short way round.
  static Engine::Vector3 MoveTowardsAngle(Engine::Vector3 from, Engine::Vector3 to, float t);

  // Adds the frame's game time to timer, then interpolates at timer / time,
  // clamped to 0..1 (a time of 0 or less is at its end at once).
  static float UniformLerp(float from, float to, float& timer, float time);
  static Engine::Vector3 UniformLerp(Engine::Vector3 from, Engine::Vector3 to, float& timer, float time);
  // Interpolates the four components and normalises.
  static Engine::Quaternion UniformLerp(Engine::Quaternion from, Engine::Quaternion to, float& timer, float time);
};

}  // namespace KezUtility
