/*
 * Computes the alpha afresh each frame from the time since the start, so uneven frames add no
 * drift. The target must exist when Start is called, but may be destroyed while the task runs.
 */
#include "core/StoneBlink.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"

Engine::TaskHandle StoneBlink::Start(Engine::Component* owner, Engine::Graphic* target, float toAlpha,
                                     float duration) {
  const Engine::Ref<Engine::Graphic> graphic(target);
  const float fromAlpha = target->color().a;
  const float startedAt = Engine::Time::UnscaledTime();
  return Engine::FrameTasks::Start(owner, [=] {
    if (!graphic) return true;
    const float cycles = (Engine::Time::UnscaledTime() - startedAt) / duration;
    // There and back takes two durations: at 1.5 cycles t is 0.5, on the way back to the starting
    // alpha.
    const float phase = std::fmod(cycles, 2.0f);
    const float t = phase <= 1 ? phase : 2 - phase;
    Engine::Color c = graphic->color();
    c.a = fromAlpha + (toAlpha - fromAlpha) * t;
    graphic->SetColor(c);
    return false;
  });
}
