// What each tween writes to its property for a given factor, the spaces and
// targets it chooses, and the rules each kind adds (rounding, carry, alpha
// switching, the light, the remembered pose).
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/ui/tween/TweenFixture.h"
#include "ui/tween/TweenAlpha.h"
#include "ui/tween/TweenCanvasGroupAlpha.h"
#include "ui/tween/TweenColor.h"
#include "ui/tween/TweenPosition.h"
#include "ui/tween/TweenRectSize.h"
#include "ui/tween/TweenRotation.h"
#include "ui/tween/TweenScale.h"
#include "ui/tween/TweenSlider.h"
#include "ui/tween/TweenText.h"
#include "ui/tween/TweenTransform.h"
#include "ui/tween/TweenVolume.h"

namespace Gomoku::Test {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using namespace OriUI;

// Puts one tween of each kind on a fresh object, sets its end values and calls Sample with a
// chosen factor, then reads back the property the tween drives. Sampling directly needs no running
// clock, so the expected numbers are plain blends of `from` and `to`. A few tests start through
// Begin instead, to check which current value it takes as `from`, and the alpha fades run on real
// frames because switching the graphic off and on is part of what they check.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TweenTest, PositionMovesTheAnchoredPositionOfARectAndTheLocalPositionOtherwise) {
  auto* rect = GameObject::Create<RectTransform>("Rect");
  // The z of 7 differs from the tween's ends so that a write to it would show. At factor 0.5, x
  // and y go from 0 to 5 and 10, while z stays 7 and not 15: on a rect only x and y are driven.
  static_cast<RectTransform*>(rect->transform())->SetAnchoredPosition3D({1, 2, 7});
  auto* onRect = rect->AddComponent<TweenPosition>();
  onRect->to = {10, 20, 30};
  onRect->Sample(0.5f, false);
  ExpectNear(static_cast<RectTransform*>(rect->transform())->AnchoredPosition3D(), {5, 10, 7});
  EXPECT_FALSE(onRect->notRectUI);

  auto* plain = GameObject::Create("Plain");
  auto* onPlain = plain->AddComponent<TweenPosition>();
  EXPECT_TRUE(onPlain->notRectUI);
  onPlain->to = {10, 20, 30};
  onPlain->easeType = EaseType::easeOutBack;
  // With no curve, the eased factor reaches the blend unclamped. The ease goes above 1 before it
  // settles, so at 0.6 x is already past its end of 10.
  onPlain->animationCurve.reset();
  onPlain->Sample(0.6f, false);
  EXPECT_GT(plain->transform()->LocalPosition().x, 10.0f) << "not clamped: the overshoot carries it past the end";
}

TEST_F(TweenTest, PositionBeginReadsFromInTheSpaceUsedBeforeTheCall) {
  auto* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({100, 0, 0});
  auto* go = GameObject::Create("Child");
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition({1, 0, 0});
  // The flag matters only at the moment Begin reads the start: in world space that is 100 + 1 =
  // 101. Begin then switches the tween to local space, so the end of 5 is a local position.
  go->AddComponent<TweenPosition>()->worldSpace = true;
  auto* tween = TweenPosition::Begin(go, 1, {5, 0, 0});
  ExpectNear(tween->from, {101, 0, 0});
  EXPECT_FALSE(tween->worldSpace);
  tween->Sample(1, true);
  ExpectNear(go->transform()->LocalPosition(), {5, 0, 0});
}

TEST_F(TweenTest, HeightAndWidthRoundHalvesToEven) {
  auto* go = GameObject::Create<RectTransform>("Sized");
  auto* rect = static_cast<RectTransform*>(go->transform());
  rect->SetSizeDelta({40, 60});
  auto* height = go->AddComponent<TweenHeight>();
  height->from = 100;
  height->to = 101;
  // Half way from 100 to 101 is 100.5, which rounds to the even 100, and 100.75 rounds to 101. The
  // width of 40 is left alone.
  height->Sample(0.5f, false);
  EXPECT_EQ(rect->SizeDelta(), (Vector2{40, 100}));
  height->Sample(0.75f, false);
  EXPECT_EQ(rect->SizeDelta(), (Vector2{40, 101}));

  // Begin takes the current width, 40, as its start. The height of 101 from the steps above must
  // survive, since each of the two tweens writes one side only.
  auto* width = TweenWidth::Begin(rect, 1, 7);
  EXPECT_EQ(width->from, 40);
  width->Sample(1, true);
  EXPECT_EQ(rect->SizeDelta(), (Vector2{7, 101}));
}

TEST_F(TweenTest, AlphaFadeOutDisablesTheGraphicAndAFadeInEnablesItAgain) {
  auto* go = GameObject::Create<RectTransform>("Faded");
  auto* image = go->AddComponent<Engine::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  auto* tween = TweenAlpha::Begin(go, 0.25f, 0);
  Frames(1, 0);
  // At a duration of 0.25 each frame moves the factor by 0.5: the first two frames reach 1, and
  // the third passes the end, which finishes the tween and disables it. Only the alpha may change,
  // hence the check on red.
  Frames(3, 0.125f);
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
  EXPECT_FLOAT_EQ(image->color().r, 0.2f);
  EXPECT_FALSE(image->Enabled());
  EXPECT_FALSE(tween->Enabled());
  // The graphic is disabled at this point, and the fade-in has to enable it again. One frame of
  // 0.125 is half of the duration, so alpha is 0.5.
  TweenAlpha::Begin(go, 0.25f, 1);
  Frames(1, 0.125f);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  EXPECT_TRUE(image->Enabled());
}

TEST_F(TweenTest, AlphaFindsTheFirstGraphicBelowAnObjectWithoutOne) {
  auto* parent = GameObject::Create<RectTransform>("Panel");
  auto* child = GameObject::Create<RectTransform>("Label");
  child->transform()->SetParent(parent->transform(), false);
  auto* image = child->AddComponent<Engine::Image>();
  // The tween sits on the parent, which has no graphic, and so drives the child's image: 1 to 0 at
  // factor 0.25 gives 0.75.
  auto* tween = parent->AddComponent<TweenAlpha>();
  tween->from = 1;
  tween->to = 0;
  tween->Sample(0.25f, false);
  EXPECT_FLOAT_EQ(image->color().a, 0.75f);
}

TEST_F(TweenTest, CanvasGroupAlphaAddsAGroupWhenThereIsNone) {
  auto* go = GameObject::Create<RectTransform>("Group");
  auto* tween = go->AddComponent<TweenCanvasGroupAlpha>();
  tween->from = 0;
  // Only `from` is set, so the 0.5 below also relies on `to` being 1 by default.
  tween->Sample(0.5f, false);
  ASSERT_NE(go->GetComponent<Engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(go->GetComponent<Engine::CanvasGroup>()->alpha, 0.5f);
}

TEST_F(TweenTest, ColorSwitchesALightOffWhileTheColourIsBlack) {
  auto* go = GameObject::Create("Lamp");
  auto* light = go->AddComponent<Engine::Light>();
  auto* tween = go->AddComponent<TweenColor>();
  tween->to = Engine::Color::Black();
  tween->Sample(1, true);
  EXPECT_FALSE(light->Enabled());
  EXPECT_EQ(tween->value(), Engine::Color::Black());
  // Going back to factor 0.5 must switch the light on again. The red of 0.5 comes from a default
  // start of white blended half way to black.
  tween->Sample(0.5f, false);
  EXPECT_TRUE(light->Enabled());
  EXPECT_FLOAT_EQ(light->color.r, 0.5f);
}

TEST_F(TweenTest, SliderCarriesWholeValuesOnlyWithNeedCarry) {
  struct Case {
    bool needCarry;
    float to;
    float shown;
  };
  // The bar shows the fraction and drops the whole part: 2.5 shows 0.5 and 2 shows 0, with or
  // without the flag. The flag matters only at exactly 1, which shows a full bar without it and an
  // empty one with it.
  for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 0}, Case{false, 2, 0}, Case{true, 2, 0},
                        Case{false, 2.5f, 0.5f}, Case{true, 2.5f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "carry " << c.needCarry << " to " << c.to);
    auto* go = GameObject::Create<RectTransform>("Bar");
    auto* slider = go->AddComponent<Engine::Slider>();
    auto* tween = TweenSlider::Begin(slider, 1, 0, 0, c.to);
    tween->NeedCarry = c.needCarry;
    tween->Sample(1, true);
    EXPECT_FLOAT_EQ(slider->Value(), c.shown);
    EXPECT_FLOAT_EQ(tween->value(), c.to) << "value keeps the blended number";
  }
}

TEST_F(TweenTest, TextShowsTheNumberRoundedToItsDigitsHalvesToEven) {
  auto* go = GameObject::Create<RectTransform>("Score");
  auto* label = go->AddComponent<Engine::Text>();
  auto* tween = TweenText::Begin(label, 1, 0.5f, 0, 5);
  EXPECT_FLOAT_EQ(tween->delay, 0.5f);
  // Half way from 0 to 5 is 2.5, shown as "2" because a half goes to the even number.
  tween->Sample(0.5f, false);
  EXPECT_EQ(label->text(), "2");
  tween->digits = 2;
  // 0.2469 of 5 is 1.2345, cut to "1.23" at two digits. The digits were changed after Begin, so
  // they are read when the label is written.
  tween->Sample(0.2469f, false);
  EXPECT_EQ(label->text(), "1.23");
}

TEST_F(TweenTest, WidgetTweensWithoutTheirWidgetLogAndWriteNothing) {
  Engine::LogCapture log;
  auto* go = GameObject::Create("Bare");
  go->AddComponent<TweenSlider>()->Sample(1, true);
  go->AddComponent<TweenText>()->Sample(1, true);
  // Asking for the volume without a source returns 0, logs, and also disables the tween, so it
  // does not report again on every frame.
  auto* volume = go->AddComponent<TweenVolume>();
  EXPECT_FLOAT_EQ(volume->value(), 0.0f);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Slider null"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Text null"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "TweenVolume needs an AudioSource to work with"));
  EXPECT_FALSE(volume->Enabled());
}

TEST_F(TweenTest, VolumeSwitchesTheSourceOffWhenSilent) {
  auto* go = GameObject::Create("Music");
  auto* source = go->AddComponent<Engine::AudioSource>();
  // The start of 1 is the source's own volume, read by Begin. At factor 0.5 the source still
  // plays; only at silence is it switched off.
  auto* tween = TweenVolume::Begin(go, 1, 0);
  EXPECT_FLOAT_EQ(tween->from, 1.0f);
  tween->Sample(0.5f, false);
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  EXPECT_TRUE(source->Enabled());
  tween->Sample(1, true);
  EXPECT_FALSE(source->Enabled());
}

TEST_F(TweenTest, RotationLerpsEachAngleAndTurnsTheLongWay) {
  auto* go = GameObject::Create("Dial");
  auto* tween = go->AddComponent<TweenRotation>();
  tween->from = {0, 0, 350};
  tween->to = {0, 0, 10};
  // The angles are blended as numbers: half way between 350 and 10 is 180. A shortest-path blend
  // of the two rotations would give 0 instead.
  tween->Sample(0.5f, false);
  EXPECT_NEAR(go->transform()->LocalEulerAngles().z, 180.0f, 1e-3f);
  auto* begun = TweenRotation::Begin(go, 1, Engine::Quaternion::Euler({0, 0, 90}), false);
  EXPECT_NEAR(begun->from.z, 180.0f, 1e-3f);
  begun->Sample(1, true);
  EXPECT_NEAR(go->transform()->LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenTest, ScaleBeginWithoutDurationJumpsToTheEnd) {
  auto* go = GameObject::Create("Grown");
  // With a duration of 0, Begin applies the end at once and leaves the tween disabled, so no frame
  // is needed. `from` still records the scale before the jump.
  auto* tween = TweenScale::Begin(go, 0, {2, 2, 2});
  ExpectNear(go->transform()->LocalScale(), {2, 2, 2});
  ExpectNear(tween->from, {1, 1, 1});
  EXPECT_FALSE(tween->Enabled());
}

TEST_F(TweenTest, TransformWithoutFromBlendsFromThePoseOfItsFirstUpdate) {
  auto* target = GameObject::Create("Target");
  target->transform()->SetPosition({10, 0, 0});
  target->transform()->SetLocalScale({3, 3, 3});
  auto* go = GameObject::Create("Mover");
  auto* tween = TweenTransform::Begin(go, 1, target->transform());
  // No start transform was given, so the first sample stores the object's own pose: position 0 and
  // scale 1. Half way to the target that gives 5 and (1 + 3) / 2 = 2.
  tween->Sample(0.5f, false);
  ExpectNear(go->transform()->Position(), {5, 0, 0});
  ExpectNear(go->transform()->LocalScale(), {2, 2, 2});
  // Moving the object away must not matter: the stored start is used again, so the same factor
  // gives 5 and not 55.
  go->transform()->SetPosition({100, 0, 0});
  tween->Sample(0.5f, false);
  ExpectNear(go->transform()->Position(), {5, 0, 0});

  // Reparenting waits for a sample marked as finished. The object must then stand at the target's
  // position of 10 in world space, under its new parent.
  tween->parentWhenFinished = true;
  tween->Sample(1, true);
  EXPECT_EQ(go->transform()->Parent(), target->transform());
  ExpectNear(go->transform()->Position(), {10, 0, 0});
}

}  // namespace
}  // namespace Gomoku::Test
