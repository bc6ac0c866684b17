// The design canvas fitted to phones, tablets and TVs: the game area, the
// bars and the safe area, and rectangles stretched over them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "screens/shell/FullScreen.h"
#include "screens/shell/ScreenFit.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

// Wires a ScreenFit to a canvas built by hand, sets the emulated screen's size and safe area, runs
// a frame and checks the rectangles it lays out. Child makes each rectangle under its parent.
// ScreenFit does its work on a tick after the size has changed, so a test sets the resolution
// first and then calls Frame. The screen and the runtime are shared by the whole process, so SetUp
// and TearDown both reset them.
RectTransform* Child(GameObject* parent, const std::string& name) {
  GameObject* child = GameObject::Create<RectTransform>(name);
  child->transform()->SetParent(parent->transform(), false);
  return static_cast<RectTransform*>(child->transform());
}

class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Screen::ClearSafeArea();
    canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    fit = canvas->AddComponent<Shell::ScreenFit>();
    fit->Canvas = scaler;
    fit->GameArea = Child(canvas, "GameArea");
    // The safe area is a child of the game area, so its position is measured from the game area's
    // centre.
    fit->SafeArea = Child(fit->GameArea->gameObject(), "SafeArea");
    fit->LeftEdge = Child(canvas, "Left");
    fit->RightEdge = Child(canvas, "Right");
    fit->TopEdge = Child(canvas, "Top");
    fit->BottomEdge = Child(canvas, "Bottom");
  }

  void TearDown() override {
    Engine::Runtime::Reset();
    Engine::Screen::ClearSafeArea();
    Engine::Screen::SetResolution(1280, 720);
  }

  static void Frame() { Engine::Runtime::Tick(1.0f / 60); }

  static bool Shown(const Engine::Ref<RectTransform>& bar) { return bar->gameObject()->ActiveSelf(); }

  GameObject* canvas = nullptr;
  Shell::ScreenFit* fit = nullptr;
};

TEST_F(ScreenFitTest, TheGameAreaAndBarsFitEachScreen) {
  // The expected layout for one screen in pixels: the game area's size in canvas units, which pair
  // of bars shows, and their thickness, which is compared only while they show.
  struct Case {
    int w, h;
    Vector2 game;
    bool topBottom, sides;
    float bar;
  };
  // A bar takes half of what the game area leaves, rounded up. At 1080 x 2400 the canvas is 2400
  // units high: (2400 - 2338.56) / 2 = 30.72, so 31. At 2048 x 1536 the canvas is 1920 x 2048 /
  // 1536 = 2560 units wide: (2560 - 1440) / 2 = 560.
  const Case cases[] = {
      {1080, 2400, {1080, 2338.56f}, true, false, 31},  // 2.222: taller than the tallest design
      {1080, 1920, {1080, 1920}, false, false, 0},      // the reference itself
      {1536, 2048, {1440, 1920}, false, false, 0},      // exactly 4:3
      {2048, 1536, {1440, 1920}, false, true, 560},     // wider than the widest design
      {1920, 1080, {1440, 1920}, false, true, 987},  // ceil(986.67)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    Engine::Screen::SetResolution(c.w, c.h);
    Frame();
    EXPECT_NEAR(fit->GameArea->SizeDelta().x, c.game.x, 0.01f);
    EXPECT_NEAR(fit->GameArea->SizeDelta().y, c.game.y, 0.01f);
    EXPECT_EQ(Shown(fit->TopEdge), c.topBottom);
    EXPECT_EQ(Shown(fit->BottomEdge), c.topBottom);
    EXPECT_EQ(Shown(fit->LeftEdge), c.sides);
    EXPECT_EQ(Shown(fit->RightEdge), c.sides);
    if (c.topBottom) {
      EXPECT_EQ(fit->TopEdge->SizeDelta().y, c.bar);
      EXPECT_EQ(fit->BottomEdge->SizeDelta().y, c.bar);
    }
    if (c.sides) {
      EXPECT_EQ(fit->LeftEdge->SizeDelta().x, c.bar);
      EXPECT_EQ(fit->RightEdge->SizeDelta().x, c.bar);
    }
  }
}

TEST_F(ScreenFitTest, TheSafeAreaKeepsAtLeastTheReferenceAlongTheTighterSide) {
  // The device rectangle is in pixels; the centre and size are in canvas units, with the size
  // given before scaling. What shows on screen is size times scale.
  struct Case {
    const char* what;
    Engine::Rect device;  // pixels from the lower left of a 1080 x 2400 screen
    bool bottomMargin;
    Vector2 centre, size;
    float scale;
  };
  // With the safe area at y 200 to 2000 its centre lies 100 below the screen's, and its height of
  // 1800 is short of 1920. The scale becomes 1800 / 1920 = 0.9375 and the width grows to 1080 /
  // 0.9375 = 1152. When both sides are short the smaller ratio wins: 1700 / 1920 is below 960 /
  // 1080. With the bottom margin ignored, the area runs from -1169.28 to 1100: 2269.28 high,
  // centred at -34.64.
  const Case cases[] = {
      {"the whole screen", {0, 0, 1080, 2400}, true, {0, 0}, {1080, 2338.56f}, 1},
      {"a notch and a gesture bar", {0, 100, 1080, 2200}, true, {0, 0}, {1080, 2200}, 1},
      {"the gesture bar ignored", {0, 100, 1080, 2200}, false, {0, -34.64f}, {1080, 2269.28f}, 1},
      {"shorter than the reference", {0, 200, 1080, 1800}, true, {0, -100}, {1152, 1920}, 0.9375f},
      {"smaller both ways", {60, 100, 960, 1700}, true, {0, -250}, {960 / (1700.0f / 1920), 1920}, 1700.0f / 1920},
      {"narrower than the reference", {90, 200, 900, 2000}, true, {0, 0}, {1080, 2000 / (900.0f / 1080)}, 900.0f / 1080},
  };
  Engine::Screen::SetResolution(1080, 2400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Screen::SetSafeArea(c.device);
    fit->BottomMargin = c.bottomMargin;
    Engine::Screen::SetResolution(1, 1);  // a new size makes it fit again
    Frame();
    Engine::Screen::SetResolution(1080, 2400);
    Frame();
    EXPECT_NEAR(fit->SafeArea->AnchoredPosition().x, c.centre.x, 0.01f);
    EXPECT_NEAR(fit->SafeArea->AnchoredPosition().y, c.centre.y, 0.01f);
    EXPECT_NEAR(fit->SafeArea->SizeDelta().x, c.size.x, 0.05f);
    EXPECT_NEAR(fit->SafeArea->SizeDelta().y, c.size.y, 0.05f);
    EXPECT_FLOAT_EQ(fit->SafeArea->LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(fit->SafeArea->LocalScale().y, c.scale);
  }
}

TEST_F(ScreenFitTest, ASafeAreaOutsideTheGameAreaIsEmpty) {
  Engine::Screen::SetResolution(1080, 2400);
  Engine::Screen::SetSafeArea({0, 2390, 1080, 10});  // within the top bar only
  // In canvas units the strip spans y 1190 to 1200, above the game area's top at 1169.28. The two
  // don't overlap, and the result is a zero rectangle rather than one of negative height.
  const Engine::Rect safe = fit->GetSafeAreaRect(1, {-540, -1169.28f, 1080, 2338.56f});
  EXPECT_EQ(safe, Engine::Rect{});
}

TEST_F(ScreenFitTest, TheSameSizeFitsOnceAndLogsOnce) {
  Engine::Screen::SetResolution(1080, 2400);
  // The capture starts before the first frame, since that frame writes both lines; the two frames
  // after it must add none.
  Engine::LogCapture log;
  Frame();
  Frame();
  Frame();
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "ScreenFit: 1080 x 2400"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Info), 2u);  // the size and the safe area
  Engine::Screen::SetResolution(2048, 1536);
  Frame();
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "ScreenFit: 2048 x 1536"));
}

TEST_F(ScreenFitTest, WaitsForItsTemplateAndRefusesATallRateBelowTheWideRate) {
  Engine::Screen::SetResolution(1080, 2400);
  const Engine::Ref<RectTransform> top = fit->TopEdge;
  fit->TopEdge = nullptr;
  Frame();
  // 100 x 100 is the size the rectangle had before any fit, so it shows that nothing was laid out
  // while a reference was missing.
  EXPECT_EQ(fit->GameArea->SizeDelta(), (Vector2{100, 100}));
  fit->TopEdge = top;
  // Swapping the two rates makes the tall one smaller than the wide one, which is refused with an
  // error and no layout.
  std::swap(fit->Tall, fit->Wide);
  Engine::LogCapture log;
  Frame();
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "ScreenFit: Tall rate < Wide rate!"));
  EXPECT_EQ(fit->GameArea->SizeDelta(), (Vector2{100, 100}));
  std::swap(fit->Tall, fit->Wide);
  Frame();
  // The resolution hasn't changed since the refused attempts, yet this frame fits: a refused
  // attempt doesn't count as having handled the size.
  EXPECT_NEAR(fit->GameArea->SizeDelta().y, 2338.56f, 0.01f);
}

TEST_F(ScreenFitTest, AFullScreenStopsAtTheSafeAreaOnTheSidesThatDoNotExtend) {
  Engine::Screen::SetResolution(1080, 2400);
  Engine::Screen::SetSafeArea({0, 0, 1080, 2300});  // a notch at the top
  Frame();
  RectTransform* cover = Child(canvas, "Cover");
  // The object is switched off while the component is added and its flag set. Switching it on is
  // what makes it fit, so the flag must be in place by then.
  cover->gameObject()->SetActive(false);
  auto* full = cover->gameObject()->AddComponent<Shell::FullScreen>();
  full->ExtendToTop = false;
  cover->gameObject()->SetActive(true);
  EXPECT_NEAR(cover->SizeDelta().x, 1080, 0.01f);
  // The safe area's top at pixel 2300 is 1100 above the centre, and the bottom still extends to
  // the game area's edge at -1169.28. The height is their distance, 2269.28, and the centre their
  // mean, -34.64.
  EXPECT_NEAR(cover->SizeDelta().y, 1100 + 1169.28f, 0.05f);
  EXPECT_NEAR(cover->AnchoredPosition().y, (1100 - 1169.28f) / 2, 0.05f);

  full->ExtendToTop = true;
  // Changing the flag on an object that is already active is followed by an explicit Fit to lay it
  // out again.
  full->Fit();
  EXPECT_NEAR(cover->SizeDelta().y, 2338.56f, 0.05f);
  EXPECT_NEAR(cover->AnchoredPosition().y, 0, 0.05f);
}

}  // namespace
