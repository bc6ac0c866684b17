#pragma once
// A clean engine with a 1280 x 720 screen, the effects registered for
// templates, and a small sprite for the widgets that need one.
#include <memory>

#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/effects/EffectsComponents.h"

class EffectsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    OriUI::RegisterEffectsComponents();
  }

  static std::shared_ptr<Engine::Sprite> MakeSprite() {
    return Engine::Sprite::Whole(std::make_shared<Engine::Texture2D>(4, 4));
  }

  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) Engine::Runtime::Tick(dt);
  }

  std::shared_ptr<Engine::ManualClock> clock_;
};
