// One frame of the engine loop with 1,000 running tweens on UI objects
// (fades, moves and scales on ping-pong, so none ever finishes).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenPosition.h"
#include "ui/tween/TweenScale.h"

namespace {

using OriUI::UITweener;

// Returns the concrete tween type, so the caller can set its own "to": a number for the fade,
// three components for a move or a scale. One swing takes 0.75 s, which is 45 frames at 60 per
// second.
template <class T>
T* Running(Engine::GameObject* go, OriUI::EaseType ease) {
  T* tween = go->AddComponent<T>();
  tween->style = UITweener::Style::PingPong;
  tween->easeType = ease;
  tween->duration = 0.75f;
  return tween;
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
  Engine::Runtime::Reset();
  Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("Tweened");
    // Every object gets an Image, also those that only move or scale, so the three kinds run on
    // objects of the same make.
    go->AddComponent<Engine::Image>();
    // The kinds take turns: 1,000 objects make 334 fades, 333 moves and 333 scales, each kind with
    // its own easing curve.
    switch (i % 3) {
      case 0:
        Running<OriUI::TweenAlpha>(go, OriUI::EaseType::easeInOutQuad)->to = 0;
        break;
      case 1:
        Running<OriUI::TweenPosition>(go, OriUI::EaseType::easeOutBack)->to = {100, 50, 0};
        break;
      default:
        Running<OriUI::TweenScale>(go, OriUI::EaseType::easeOutBounce)->to = {2, 2, 1};
        break;
    }
  }
  // A step of zero advances no time, so the start-up cost is spent here and the loop times running
  // tweens only.
  Engine::Runtime::Tick(0);  // every tween starts
  for (auto _ : state) Engine::Runtime::Tick(1.0f / 60);
  state.counters["tweens"] = static_cast<double>(count);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
