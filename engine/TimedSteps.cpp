/*
 * Turns a wait into a frame task: the due frame or time is fixed when the wait is requested, and
 * the step compares the clock with it on each run. The one-shot waits share Once, which returns
 * true after calling back, while the repeating one returns false each time and so never finishes
 * by itself.
 */
#include "engine/TimedSteps.h"

#include <utility>

#include "engine/Time.h"

namespace Engine {
namespace {

// A step that calls back once `reached` holds.
template <class Reached>
FrameTasks::Step Once(Reached reached, Steps::Action then) {
  return [reached = std::move(reached), then = std::move(then)]() {
    if (!reached()) return false;
    if (then) then();
    return true;
  };
}

}  // namespace

TaskHandle Steps::WaitFrames(Component* owner, int frames, Action then, EndWhen end) {
  const int due = Time::FrameCount() + frames;
  return FrameTasks::Start(owner, Once([due] { return Time::FrameCount() >= due; }, std::move(then)), end);
}

TaskHandle Steps::WaitSeconds(Component* owner, float seconds, Action then, EndWhen end) {
  const float due = Time::GameTime() + seconds;
  return FrameTasks::Start(owner, Once([due] { return Time::GameTime() >= due; }, std::move(then)), end);
}

TaskHandle Steps::WaitRealSeconds(Component* owner, float seconds, Action then, EndWhen end) {
  const float due = Time::RealtimeSinceStartup() + seconds;
  return FrameTasks::Start(owner, Once([due] { return Time::RealtimeSinceStartup() >= due; }, std::move(then)), end);
}

TaskHandle Steps::Invoke(Component* owner, float delay, Action then) {
  return WaitSeconds(owner, delay, std::move(then), EndWhen::Destroyed);
}

TaskHandle Steps::InvokeRepeating(Component* owner, float firstDelay, float period, Action each) {
  // A period of 0 would leave due where it is and call back on every run from then on.
  if (period <= 0) return Invoke(owner, firstDelay, std::move(each));
  float due = Time::GameTime() + firstDelay;
  return FrameTasks::Start(owner, [due, period, each = std::move(each)]() mutable {
    if (Time::GameTime() < due) return false;
    // Counts from the previous due time, not from now, so late frames add no drift: with period 1
    // and due 5, a call at 5.3 sets 6. Periods missed in a long frame are made up one per run.
    due += period;
    if (each) each();
    return false;
  });
}

}  // namespace Engine
