// The remote's key poller and the kinds driven through it at 60 frames a
// second: the OK gate, press and hold, text fields, and the highlight.
#include "engine/ui/InputField.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItemKinds.h"

namespace FocusTest {
namespace {

using Engine::Input;
using Engine::KeyCode;
using OriPlugin::Focus::FocusInputListener;

class FocusKeysTest : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    keys = FocusManager::Ins()->GetComponent<FocusInputListener>();
    keys->OnPointerDown.Subscribe([this] { ++downs; });
    keys->OnPointerUp.Subscribe([this] { ++ups; });
  }
  FocusInputListener* keys = nullptr;
  int downs = 0, ups = 0;
};

TEST_F(FocusKeysTest, AnOkReleaseWithinATenthOfASecondOfTheLastIsDropped) {
  Frames(7);  // the first release counts once 0.1 s have passed since start
  Key(KeyCode::Return);
  Engine::Runtime::Tick(0.05f);
  Input::PressKey(KeyCode::JoystickButton0);
  Input::ReleaseKey(KeyCode::JoystickButton0);
  Engine::Runtime::Tick(0.01f);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 1);
  Frames(7);
  Key(KeyCode::LineFeed);
  EXPECT_EQ(ups, 2);
}

TEST_F(FocusKeysTest, TheFirstReleaseWaitsATenthOfASecondAndThePausedClockDoesNotStopTheGate) {
  Engine::Time::SetTimeScale(0);
  Key(KeyCode::Return);  // 2 frames after start
  EXPECT_EQ(ups, 0);
  Frames(6);
  Key(KeyCode::Return);
  EXPECT_EQ(ups, 1);
}

TEST_F(FocusKeysTest, ArrowsActOnceOnReleaseHoweverLongTheyAreHeld) {
  int rights = 0;
  keys->OnRight.Subscribe([&rights] { ++rights; });
  Input::PressKey(KeyCode::RightArrow);
  Frames(60);
  EXPECT_EQ(rights, 0);
  Input::ReleaseKey(KeyCode::RightArrow);
  Frames(60);
  EXPECT_EQ(rights, 1);
}

class FocusPressTest : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    Manager().SetEnable(true);
    row = Build(Scope("P", Item("Press", 0, 0, "OriPlugin.Focus.FocusItemPress") + ", " + Item("Next", 100, 0)));
    Frames(10);
    press = Find<OriPlugin::Focus::FocusItemPress>(row, "Press");
    ASSERT_EQ(Current(), press);
  }
  // Holds OK for that many frames, then releases it.
  static void Hold(int frames) {
    Input::PressKey(KeyCode::Return);
    Frames(frames);
    Input::ReleaseKey(KeyCode::Return);
    Frames();
  }
  Engine::GameObject* row = nullptr;
  OriPlugin::Focus::FocusItemPress* press = nullptr;
};

TEST_F(FocusPressTest, AShortPressClicksOnceOnRelease) {
  Hold(6);
  EXPECT_EQ(Clicks(press), 1);
  EXPECT_TRUE(press->FirstFocus);
}

TEST_F(FocusPressTest, HoldingASecondClicksAtAThirdOfASecondThenFifteenTimesASecondAndNotOnRelease) {
  Hold(18);  // 0.3 s
  EXPECT_EQ(Clicks(press), 1);
  Frames(10);
  EXPECT_EQ(Clicks(press), 1);  // released: no more
  Hold(60);
  const int held = Clicks(press) - 1;
  EXPECT_GE(held, 10);  // one at 0.3 s, then about ten more
  EXPECT_LE(held, 12);
  Frames(30);
  EXPECT_EQ(Clicks(press) - 1, held);
}

TEST_F(FocusPressTest, MovingTheFocusAwayStopsTheRepeats) {
  Input::PressKey(KeyCode::Return);
  Frames(24);
  const int before = Clicks(press);
  EXPECT_GE(before, 1);
  Key(KeyCode::RightArrow);
  ASSERT_EQ(Current(), Find(row, "Next"));
  Frames(30);
  Input::ReleaseKey(KeyCode::Return);
  Frames();
  EXPECT_EQ(Clicks(press), before);
  EXPECT_EQ(Clicks(Find(row, "Next")), 1);  // the release is the OK up of the item focused now
}

class FocusInputItemTest : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    Manager().SetEnable(true);
    row = Build(Scope("P", Item("Field", 0, 0, "OriPlugin.Focus.FocusInputItem", "{}", R"(, {"type": "Engine.InputField", "settings": {"text": "s3cret"}})") +
                               ", " + Item("Next", 100, 0)));
    Frames(4);
    item = Find<OriPlugin::Focus::FocusInputItem>(row, "Field");
    field = item->GetComponent<Engine::InputField>();
  }
  Engine::GameObject* row = nullptr;
  OriPlugin::Focus::FocusInputItem* item = nullptr;
  Engine::InputField* field = nullptr;
};

TEST_F(FocusInputItemTest, TheTextComesBackUnlessItIsBeingEditedAndTheCopyGoesWithTheFocus) {
  ASSERT_EQ(Current(), item);
  EXPECT_EQ(item->StrInput(), "s3cret");
  field->SetText("changed by code");
  Frames();
  EXPECT_EQ(field->text(), "s3cret");
  field->ActivateInputField();
  field->Type("!");
  Frames();
  EXPECT_EQ(item->StrInput(), "s3cret!");
  field->DeactivateInputField();
  Key(KeyCode::RightArrow);
  EXPECT_FALSE(item->isFoucsed);
  EXPECT_TRUE(item->StrInput().empty());  // no copy of what may be a password outlives the focus
  field->SetText("typed elsewhere");
  Frames();
  EXPECT_EQ(field->text(), "typed elsewhere");
}

class FocusFingerTest : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    Manager().SetEnable(true);
    finger = Engine::GameObject::Create<Engine::RectTransform>("Finger")->AddComponent<FocusFinger>();
    finger->gameObject()->SetActive(false);
    row = Build(Scope("P", Item("A", -100, 0, "OriPlugin.Focus.FocusItem", R"({"OffsetPos": [0, 30]})") + ", " + Item("B", 100, 0)));
    Frames(4);
  }
  Engine::Vector2 At() const { return static_cast<Engine::Vector2>(finger->transform()->Position()); }
  FocusFinger* finger = nullptr;
  Engine::GameObject* row = nullptr;
};

TEST_F(FocusFingerTest, ItJumpsOnARepickAndGlidesOnUnscaledTimeAfterAnArrow) {
  EXPECT_TRUE(finger->gameObject()->ActiveSelf());  // shown when it is handed an item
  Frames();
  EXPECT_EQ(At(), (Engine::Vector2{-100, 30}));  // the offset counts for the highlight
  Engine::Time::SetTimeScale(0);
  Key(KeyCode::RightArrow);
  const float first = At().x;
  EXPECT_GT(first, -100);
  EXPECT_LT(first, 100);
  Frames(60);
  EXPECT_NEAR(At().x, 100, 0.01f);
  EXPECT_NEAR(At().y, 0, 0.01f);
  finger->SetEnabled(false);  // as the hint button does: the following stops
  Key(KeyCode::LeftArrow);
  Frames(30);
  EXPECT_NEAR(At().x, 100, 0.01f);
}

}  // namespace
}  // namespace FocusTest
