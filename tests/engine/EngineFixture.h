#pragma once
// A clean engine per test, on a manual clock that each Tick advances.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Runtime.h"
#include "engine/Time.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
  }
  void TearDown() override { Engine::Runtime::Reset(); }

  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) Engine::Runtime::Tick(dt);
  }

  std::shared_ptr<Engine::ManualClock> clock_;
};
