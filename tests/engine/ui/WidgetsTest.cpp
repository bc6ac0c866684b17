/*
 * Exercises interactive widgets without a real input device: tests call the pointer, typing and
 * movement methods directly, then compare the events that listeners recorded with the widget's
 * final state. The order and number of events matter as much as the values, because a call that
 * alters nothing must stay silent. The scroll tests share a 100 high view over 500 high content,
 * which leaves 400 to scroll.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class WidgetsTest : public UiTest {};

TEST_F(WidgetsTest, AButtonClicksOnlyWhileInteractable) {
  RectTransform* panel = MakeRect("panel");
  auto* button = Add<Button>(MakeRect("button", panel));
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  PointerEventData data;
  button->OnPointerClick(data);
  // Only the click above counts. Then three blocks are tried one at a time, each lifted before the
  // next: the button's own flag, a canvas group on its parent and a disabled component.
  button->SetInteractable(false);
  button->Press();
  button->SetInteractable(true);
  Add<CanvasGroup>(panel)->interactable = false;
  button->Press();
  panel->GetComponent<CanvasGroup>()->interactable = true;
  button->SetEnabled(false);
  button->Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, EventListenersRunInOrderAndCanBeRemoved) {
  UIEvent<int> event;
  std::vector<int> seen;
  const int first = event.AddListener([&](int v) { seen.push_back(v); });
  event.AddListener([&](int v) {
    seen.push_back(v * 10);
    event.RemoveListener(first);  // takes effect next time
  });
  // Both listeners run on the first call, giving 1 and 10; the second call finds only the one that
  // multiplies, giving 20. Its repeated removal of the same id changes nothing.
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
}

TEST_F(WidgetsTest, AToggleGroupKeepsOneOn) {
  RectTransform* root = MakeRect("root");
  auto* group = Add<ToggleGroup>(root);
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    auto* t = Add<Toggle>(MakeRect("t" + std::to_string(i), root));
    // The index is captured by value because the listeners outlive the loop variable.
    t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    t->SetGroup(group);
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  toggles[2]->SetIsOn(true);
  // The old toggle reports off before the new one reports on.
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
  PointerEventData data;
  toggles[2]->OnPointerClick(data);  // the last one on cannot switch itself off
  EXPECT_TRUE(toggles[2]->IsOn());
  group->allowSwitchOff = true;
  toggles[2]->OnPointerClick(data);
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
  // The quiet setter adds no 1+, so the last entry is still 2-.
  EXPECT_EQ(changes.back(), "2-");
}

TEST_F(WidgetsTest, ASliderKeepsItsValueInRange) {
  auto* slider = Add<Slider>(MakeRect("slider"));
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  slider->SetMaxValue(10);
  slider->SetValue(12);
  slider->SetValue(12);  // no change, no event
  slider->SetWholeNumbers(true);
  slider->SetValue(2.4f);
  slider->SetNormalizedValue(0.55f);
  slider->SetValueWithoutNotify(-3);
  // 12 is clamped to 10, 2.4 rounds to 2, and 0.55 of the range is 5.5, which rounds to 6. The
  // quiet -3 becomes 0 with no event.
  EXPECT_EQ(changes, (std::vector<float>{10, 2, 6}));
  EXPECT_EQ(slider->Value(), 0);
  slider->SetValue(5);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
  // Lowering the maximum pulls the current 5 down with it.
  slider->SetMaxValue(4);
  EXPECT_EQ(slider->Value(), 4);
}

TEST_F(WidgetsTest, AnInputFieldCutsByCharactersAndReportsItsEdits) {
  auto* field = Add<InputField>(MakeRect("name"));
  std::vector<std::string> changed, ended;
  field->onValueChanged.AddListener([&](const std::string& t) { changed.push_back(t); });
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  field->SetCharacterLimit(3);
  // The limit counts characters, not bytes, so two Chinese characters and one Latin letter remain.
  field->SetText("棋手ab");
  field->Type("x");  // not focused: ignored
  EXPECT_EQ(field->text(), "棋手a");
  field->ActivateInputField();
  EXPECT_TRUE(field->IsFocused());
  field->SetText("棋");
  field->Type("子!!");
  EXPECT_EQ(field->text(), "棋子!");
  field->DeactivateInputField();
  // The second call finds the field unfocused and reports no second end of editing.
  field->DeactivateInputField();
  EXPECT_EQ(changed, (std::vector<std::string>{"棋手a", "棋", "棋子!"}));
  EXPECT_EQ(ended, std::vector<std::string>{"棋子!"});
  field->SetCharacterLimit(1);
  EXPECT_EQ(field->text(), "棋");
}

TEST_F(WidgetsTest, AMaskedInputFieldShowsOneDotPerCharacterAndKeepsTheText) {
  auto* field = Add<InputField>(MakeRect("password"));
  auto* shown = Add<Text>(MakeRect("shown"));
  field->textComponent = shown;
  field->SetMasked(true);
  field->SetText("p\u00e4ss");
  field->SetComposition("棋");
  EXPECT_EQ(field->text(), "p\u00e4ss");
  // Four characters of text plus one still being composed make five dots; the composed one is
  // shown but is not part of text().
  EXPECT_EQ(shown->text(), "\u2022\u2022\u2022\u2022\u2022");
  field->SetMasked(false);
  EXPECT_EQ(shown->text(), "p\u00e4ss棋");
}

class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view = MakeRect("view", nullptr, {100, 100});
    content = MakeRect("content", view, {100, 500});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    // With anchor and pivot both at the top left, anchored y is the distance scrolled down: 0 at
    // the top, 400 at the bottom.
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});  // top edge on the view's top edge
    scroll = Add<ScrollRect>(view);
    scroll->content = content;
    scroll->horizontal = false;
  }
  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionCountsFromTheBottom) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);  // nothing to scroll
  scroll->SetNormalizedPosition({0, 0});
  ExpectNear(content->AnchoredPosition(), {0, 400});
  scroll->SetNormalizedPosition({0, 0.5f});
  ExpectNear(content->AnchoredPosition(), {0, 200});
}

TEST_F(ScrollRectTest, MovesStayInsideTheContentAndGlideUntilStopped) {
  scroll->MoveContent({30, 50});
  ExpectNear(content->AnchoredPosition(), {0, 50});  // horizontal is off
  scroll->MoveContent({0, 1000});
  ExpectNear(content->AnchoredPosition(), {0, 400});
  scroll->SetVelocity({0, -100});
  scroll->StepInertia(0.5f);
  // Half a second at -100 moves 50 back from 400. The step uses the full speed and slows it
  // afterwards, so the result is a round 350.
  ExpectNear(content->AnchoredPosition(), {0, 350});
  EXPECT_LT(scroll->Velocity().Magnitude(), 100);
  scroll->StopMovement();
  scroll->StepInertia(0.5f);
  ExpectNear(content->AnchoredPosition(), {0, 350});
}

}  // namespace
}  // namespace Engine
