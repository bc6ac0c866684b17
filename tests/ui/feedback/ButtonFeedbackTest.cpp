// Buttons that answer the real event system's pointer notices: the road
// enter, press, release, exit on each kind, a button hidden while pressed,
// the click that shows or hides another object, and the small tools.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/ui/tween/TweenFixture.h"
#include "ui/feedback/FeedbackComponents.h"
#include "ui/feedback/UIButtonActivate.h"
#include "ui/feedback/UIButtonOffset.h"
#include "ui/feedback/UIButtonRotation.h"
#include "ui/feedback/UIButtonScale.h"
#include "ui/feedback/UiTools.h"
#include "ui/tween/TweenScale.h"

namespace Gomoku::Test {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A 100 x 100 button in the middle of a 1280 x 720 overlay canvas.
class ButtonFeedbackTest : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    OriUI::RegisterFeedbackComponents();
    Engine::Screen::SetResolution(1280, 720);
    system_ = GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    Rect(canvas)->SetSizeDelta({1280, 720});
    Rect(canvas)->SetPosition({640, 360, 0});
    canvas->AddComponent<Engine::Canvas>();
    button_ = GameObject::Create<RectTransform>("Button");
    button_->transform()->SetParent(canvas->transform(), false);
    button_->AddComponent<Engine::Image>();
  }

  static RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

  void Enter() { system_->PointerMove(kOn); }
  void Down() { system_->PointerDown(kOn); }
  void Up() { system_->PointerUp(kOn); }
  void Exit() { system_->PointerMove(kOff); }
  // Longer than any feedback tween.
  static void Settle() { Frames(6, 0.05f); }

  static constexpr Vector2 kOn{640, 360};
  static constexpr Vector2 kOff{100, 100};
  Engine::EventSystem* system_ = nullptr;
  GameObject* button_ = nullptr;
};

TEST_F(ButtonFeedbackTest, ScaleGoesToHoverAndPressedAndBackToItsRestScaleLinearly) {
  button_->transform()->SetLocalScale({2, 2, 2});
  button_->AddComponent<OriUI::UIButtonScale>();
  Frames(1, 0);
  Enter();
  Settle();
  ExpectNear(button_->transform()->LocalScale(), {1, 1, 1});  // hover is absolute
  auto* tween = button_->GetComponent<OriUI::TweenScale>();
  ASSERT_NE(tween, nullptr);
  tween->easeType = OriUI::EaseType::easeInQuad;

  Down();
  Frames(1, 0.05f);
  ExpectNear(button_->transform()->LocalScale(), {0.975f, 0.975f, 0.975f});  // half of 0.1 s, linear
  Settle();
  ExpectNear(button_->transform()->LocalScale(), {0.95f, 0.95f, 0.95f});
  Up();
  Settle();
  ExpectNear(button_->transform()->LocalScale(), {2, 2, 2});
  Enter();
  Settle();
  Exit();
  Settle();
  ExpectNear(button_->transform()->LocalScale(), {2, 2, 2});
  EXPECT_EQ(button_->GetComponents<OriUI::TweenScale>().size(), 1u);
}

TEST_F(ButtonFeedbackTest, AButtonHiddenWhilePressedComesBackAtRest) {
  button_->AddComponent<OriUI::UIButtonScale>();
  Frames(1, 0);
  Down();
  Frames(1, 0.05f);
  button_->SetActive(false);
  button_->SetActive(true);
  ExpectNear(button_->transform()->LocalScale(), {1, 1, 1});
  Settle();
  ExpectNear(button_->transform()->LocalScale(), {1, 1, 1});
  EXPECT_FALSE(button_->GetComponent<OriUI::TweenScale>()->Enabled());
}

TEST_F(ButtonFeedbackTest, OffsetNudgesTheAnchoredPositionWhateverTheAnchors) {
  Rect(button_)->SetAnchorMin({0, 0});
  Rect(button_)->SetAnchorMax({0, 0});
  Rect(button_)->SetAnchoredPosition({640, 360});
  button_->AddComponent<OriUI::UIButtonOffset>();
  Frames(1, 0);
  Down();
  Settle();
  EXPECT_EQ(Rect(button_)->AnchoredPosition(), (Vector2{642, 358}));
  Up();
  Settle();
  EXPECT_EQ(Rect(button_)->AnchoredPosition(), (Vector2{640, 360}));
  Down();
  Frames(2, 0.05f);
  const Vector2 half = Rect(button_)->AnchoredPosition();
  EXPECT_NEAR(half.x, 641, 1e-3f);  // half of 0.2 s
  EXPECT_NEAR(half.y, 359, 1e-3f);

  button_->SetActive(false);
  button_->SetActive(true);
  EXPECT_EQ(Rect(button_)->AnchoredPosition(), (Vector2{640, 360}));
}

TEST_F(ButtonFeedbackTest, RotationTurnsInTheRestRotationsOwnAxes) {
  button_->transform()->SetLocalEulerAngles({0, 0, 10});
  auto* feedback = button_->AddComponent<OriUI::UIButtonRotation>();
  feedback->hover = {0, 0, 5};
  feedback->pressed = {0, 0, 30};
  Frames(1, 0);
  Enter();
  Settle();
  EXPECT_NEAR(button_->transform()->LocalEulerAngles().z, 15, 1e-3f);
  Down();
  Settle();
  EXPECT_NEAR(button_->transform()->LocalEulerAngles().z, 40, 1e-3f);
  Exit();
  Settle();
  EXPECT_NEAR(button_->transform()->LocalEulerAngles().z, 10, 1e-3f);
}

TEST_F(ButtonFeedbackTest, FeedbackDrivesTheNamedTarget) {
  auto* face = GameObject::Create("Face");
  face->transform()->SetLocalScale({3, 3, 3});
  auto* feedback = button_->AddComponent<OriUI::UIButtonScale>();
  feedback->tweenTarget = face->transform();
  Frames(1, 0);
  Down();
  Settle();
  ExpectNear(face->transform()->LocalScale(), {0.95f, 0.95f, 0.95f});
  ExpectNear(button_->transform()->LocalScale(), {1, 1, 1});
  Up();
  Settle();
  ExpectNear(face->transform()->LocalScale(), {3, 3, 3});
}

TEST_F(ButtonFeedbackTest, ActivateWithStateFalseHidesItsTargetOnEveryClick) {
  auto* panel = GameObject::Create("Panel");
  auto* activate = button_->AddComponent<OriUI::UIButtonActivate>();
  activate->target = panel;
  activate->state = false;
  system_->Tap(kOn);
  EXPECT_FALSE(panel->ActiveSelf());
  system_->Tap(kOn);
  EXPECT_FALSE(panel->ActiveSelf());
  activate->state = true;
  system_->Tap(kOn);
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST(UiToolsTest, NamesSpacesAndMissingComponents) {
  Engine::Runtime::Reset();
  auto* go = GameObject::Create("Tools");
  auto* scale = go->AddComponent<OriUI::UIButtonScale>();
  EXPECT_EQ(OriUI::UiTools::GetFuncName(nullptr, "OnClick"), "<null>");
  EXPECT_EQ(OriUI::UiTools::GetFuncName(scale, "OnClick"), "OriUI.UIButtonScale/OnClick");
  EXPECT_EQ(OriUI::UiTools::GetFuncName(scale, ""), "OriUI.UIButtonScale");
  EXPECT_EQ(OriUI::UiTools::RemoveSpaceInString(" a b\tc  "), "ab\tc");
  EXPECT_EQ(OriUI::UiTools::AddMissingComponent<OriUI::UIButtonScale>(go), scale);
  auto* added = OriUI::UiTools::AddMissingComponent<OriUI::TweenScale>(go);
  EXPECT_EQ(go->GetComponent<OriUI::TweenScale>(), added);
  Engine::Runtime::Reset();
}

}  // namespace
}  // namespace Gomoku::Test
