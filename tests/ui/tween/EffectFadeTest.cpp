// The match's start and mate effects, from their shipped templates: they
// scale in, hold, and fade out to nothing, and the drawn geometry carries
// the fade while it runs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/DataFolders.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "tests/ui/tween/TweenFixture.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenScale.h"

namespace Gomoku::Test {
namespace {

// Loads each shipped effect template by path, instantiates it and steps a manual clock through its
// whole life: growing, holding, fading, gone. Each parameter row repeats the times the template is
// expected to carry, so a change of timing in a template has to be matched in its row. The
// checkpoints use one object and absolute times, so they must stay in rising order.
constexpr float kFrame = 0.0625f;

struct Effect {
  const char* path;
  float scaleDuration;
  float fadeDelay;
  float fadeDuration;
};

class EffectFadeTest : public TweenTest, public ::testing::WithParamInterface<Effect> {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  }

  // Frames until the clock has passed `seconds`.
  static void RunUntil(float seconds) {
    while (Engine::Time::UnscaledTime() < seconds) Frames(1, kFrame);
  }
};

TEST_P(EffectFadeTest, ScalesInHoldsAndFadesOutToNothing) {
  const Effect& effect = GetParam();
  auto tmpl = Engine::Template::Load(effect.path);
  ASSERT_NE(tmpl, nullptr);
  Engine::GameObject* fx = tmpl->Instantiate();
  auto* image = fx->GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(fx->GetComponent<OriUI::TweenAlpha>(), nullptr);
  Frames(1, 0);
  EXPECT_LT(fx->transform()->LocalScale().x, 1.0f) << "starts small";

  RunUntil(effect.scaleDuration + kFrame);
  EXPECT_FLOAT_EQ(fx->transform()->LocalScale().x, 1.0f);
  EXPECT_FALSE(fx->GetComponent<OriUI::TweenScale>()->Enabled());
  EXPECT_FLOAT_EQ(image->color().a, 1.0f) << "holds until the fade's delay";

  RunUntil(effect.fadeDelay + effect.fadeDuration / 2);
  const float alpha = image->color().a;
  EXPECT_GT(alpha, 0.05f);
  EXPECT_LT(alpha, 0.95f);
  const auto& vertices = image->Geometry().Vertices();
  ASSERT_FALSE(vertices.empty());
  for (const auto& vertex : vertices) EXPECT_NEAR(vertex.color.a, alpha, 1.0f / 255) << "drawn at mid-fade";

  // The extra frame is needed because a tween finishes on the step that passes its end, not on the
  // one that lands on it.
  RunUntil(effect.fadeDelay + effect.fadeDuration + kFrame);
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
  EXPECT_FALSE(image->Enabled()) << "nothing left to draw";
  EXPECT_FALSE(fx->GetComponent<OriUI::TweenAlpha>()->Enabled());
}

// Test names may hold no slash, so the seven characters of "Effect/" are cut off: "Effect/Start"
// becomes "Start".
INSTANTIATE_TEST_SUITE_P(Match, EffectFadeTest,
                         ::testing::Values(Effect{"Effect/Start", 0.3f, 0.8f, 0.5f},
                                           Effect{"Effect/Mate", 0.35f, 1.2f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.path).substr(7); });

}  // namespace
}  // namespace Gomoku::Test
