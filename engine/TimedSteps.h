#pragma once
// Timed steps of a component: a callback after some frames or seconds, once
// or repeating. Each is a frame task (see FrameTask.h): cancellable by its
// handle and ended, without calling back, when its owner is destroyed.
// Seconds of game time stop while the time scale is 0; real seconds do not.
#include <functional>

#include "engine/FrameTask.h"

namespace Engine {

class Steps {
 public:
  using Action = std::function<void()>;

  // Calls back in the first frame-task pass at least `frames` frames after this frame.
  static TaskHandle WaitFrames(Component* owner, int frames, Action then, EndWhen end = EndWhen::Destroyed);
  // Calls back once `seconds` of game time have passed.
  static TaskHandle WaitSeconds(Component* owner, float seconds, Action then, EndWhen end = EndWhen::Destroyed);
  // Calls back once `seconds` of real time have passed, whatever the time scale.
  static TaskHandle WaitRealSeconds(Component* owner, float seconds, Action then,
                                    EndWhen end = EndWhen::Destroyed);
  // After `delay` seconds of game time; survives deactivation of the owner.
  static TaskHandle Invoke(Component* owner, float delay, Action then);
  // First after `firstDelay`, then every `period` seconds of game time, at
  // most once per frame; a period of 0 or less calls back only once.
  static TaskHandle InvokeRepeating(Component* owner, float firstDelay, float period, Action each);
};

}  // namespace Engine
