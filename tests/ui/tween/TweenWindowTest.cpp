// A widget fading out in the game window: half way through its fade its
// colour is blended half and half with what lies under it, and at the end
// it is gone from the picture.
#include <memory>

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "tests/support/OffscreenWindow.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenComponents.h"

namespace Gomoku::Test {
namespace {

using Engine::Color32;

// Renders a red widget over a larger blue one in an offscreen window and fades the red one out
// with an alpha tween on a manual clock. Pixels are read back twice: once when the factor reaches
// one half, and once after the tween has disabled itself. The clock is installed after the base
// set-up and before any tween begins, so each frame has a known length.
constexpr int kCx = OffscreenWindowTest::kWidth / 2, kCy = OffscreenWindowTest::kHeight / 2;
constexpr float kFrame = 0.125f;

class TweenWindowTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    Engine::RegisterUiComponents();
    OriUI::RegisterTweenComponents();
  }

  static Engine::Image* AddImage(Engine::Transform* parent, Engine::Vector2 size, Engine::Color colour) {
    auto* image = MakeRect("image", parent, size)->gameObject()->AddComponent<Engine::Image>();
    image->SetColor(colour);
    return image;
  }

  std::shared_ptr<Engine::ManualClock> clock_;
};

TEST_F(TweenWindowTest, AWidgetAtMidFadeIsBlendedHalfWithWhatLiesUnderIt) {
  Engine::RectTransform* canvas = MakeCanvas();
  AddImage(canvas, {160, 160}, Engine::Color::Blue());
  Engine::Image* widget = AddImage(canvas, {80, 80}, Engine::Color::Red());
  OriUI::TweenAlpha* fade = OriUI::TweenAlpha::Begin(widget->gameObject(), 1, 0);
  // Steps of 0.125 over a duration of 1 land exactly on 0.5. The cap of 100 frames turns a tween
  // that never moves into a failed check, not an endless loop.
  for (int i = 0; i < 100 && fade->tweenFactor() < 0.5f; ++i) Engine::Runtime::Tick(kFrame);

  ASSERT_FLOAT_EQ(fade->value(), 0.5f);
  Engine::Window::Picture picture = Win().Capture();
  // Half of 255 is 127.5, hence 128 in both red and blue.
  EXPECT_TRUE(Near(picture.At(kCx, kCy), {128, 0, 128, 255})) << "half red over blue";
  // 60 pixels from the centre is outside the widget, which reaches 40, but still on the blue
  // square, which reaches 80.
  EXPECT_TRUE(Near(picture.At(kCx + 60, kCy), {0, 0, 255, 255})) << "the background beside the widget";

  for (int i = 0; i < 100 && fade->Enabled(); ++i) Engine::Runtime::Tick(kFrame);
  picture = Win().Capture();
  EXPECT_FALSE(widget->Enabled()) << "faded to nothing, the graphic switches off";
  EXPECT_TRUE(Near(picture.At(kCx, kCy), {0, 0, 255, 255}));
}

}  // namespace
}  // namespace Gomoku::Test
