#pragma once
// A clean engine per test on a manual clock, the UI and tween components
// registered, and a tween that records every factor it is given.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/UiComponents.h"
#include "ui/tween/TweenComponents.h"
#include "ui/tween/UITweener.h"

namespace Gomoku::Test {

class RecordingTween : public OriUI::UITweener {
 public:
  std::vector<std::pair<float, bool>> samples;  // (eased factor, finished)
  float Last() const { return samples.empty() ? -1.0f : samples.back().first; }

 protected:
  void OnUpdate(float factor, bool isFinished) override { samples.emplace_back(factor, isFinished); }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    Engine::RegisterUiComponents();
    OriUI::RegisterTweenComponents();
  }
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    Engine::Runtime::Reset();
  }

  static void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Engine::Runtime::Tick(dt);
  }

  template <class T = RecordingTween>
  static T* NewTween(const char* name = "Tweened") {
    return Engine::GameObject::Create(name)->AddComponent<T>();
  }

  std::shared_ptr<Engine::ManualClock> clock_;
};

}  // namespace Gomoku::Test
