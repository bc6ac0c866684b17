// A slider's image coloured along its colour scale as the value moves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "tests/ui/tween/TweenFixture.h"
#include "ui/feedback/SliderColors.h"

namespace Gomoku::Test {
namespace {

using Engine::Color;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

class SliderColorsTest : public TweenTest {
 protected:
  // A slider whose fill image lies below it; the colours start when a frame runs.
  OriUI::SliderColors* MakeSlider(float max, float value) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("Slider");
    slider_ = go->AddComponent<Engine::Slider>();
    slider_->SetMaxValue(max);
    slider_->SetValue(value);
    auto* fill = Engine::GameObject::Create<Engine::RectTransform>("Fill");
    fill->transform()->SetParent(go->transform(), false);
    image_ = fill->AddComponent<Engine::Image>();
    return go->AddComponent<OriUI::SliderColors>();
  }

  Engine::Slider* slider_ = nullptr;
  Engine::Image* image_ = nullptr;
};

TEST_F(SliderColorsTest, TheDefaultScaleRunsFromRedThroughYellowToGreen) {
  MakeSlider(1, 0.25f);
  Frames(1, 0);
  ExpectColor(image_->color(), Color::Lerp(kRed, kYellow, 0.5f));
  struct Case {
    float value;
    Color expected;
  };
  for (const Case& c : {Case{0, kRed}, Case{0.5f, kYellow}, Case{0.75f, Color::Lerp(kYellow, kGreen, 0.5f)},
                        Case{1, kGreen}}) {
    SCOPED_TRACE(c.value);
    slider_->SetValue(c.value);
    ExpectColor(image_->color(), c.expected);
  }
}

TEST_F(SliderColorsTest, ValuesBeyondTheLastColourShowTheFirstAgain) {
  auto* colors = MakeSlider(2, 1);
  Frames(1, 0);
  ExpectColor(image_->color(), kGreen);
  slider_->SetValue(1.5f);
  ExpectColor(image_->color(), kRed);
  colors->colors = {kYellow};
  slider_->SetValue(0.25f);
  ExpectColor(image_->color(), kYellow);
  slider_->SetValue(2);
  ExpectColor(image_->color(), kYellow);
}

TEST_F(SliderColorsTest, WithoutASliderItLogsAndDoesNothing) {
  Engine::LogCapture log;
  auto* go = Engine::GameObject::Create<Engine::RectTransform>("Plain");
  auto* image = go->AddComponent<Engine::Image>();
  go->AddComponent<OriUI::SliderColors>();
  Frames(1, 0);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Slider null"));
  ExpectColor(image->color(), Color::White());
}

}  // namespace
}  // namespace Gomoku::Test
