// The small widgets that templates carry: tabs, red points, the link,
// battery and clock labels, passing markers, controls not yet available
// and objects shown by a question's answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/native/SystemInfo.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/shell/AutoSetActive.h"
#include "screens/shell/BatteryIcon.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/NetworkStateIcon.h"
#include "screens/shell/NotOpenTip.h"
#include "screens/shell/RedPoint.h"
#include "screens/shell/ShowByFunc.h"
#include "screens/shell/TabBtn.h"
#include "screens/shell/TimeLabel.h"
#include "tests/screens/shell/ShellFixture.h"
#include "tests/screens/shell/TimeZone.h"

namespace {

using Engine::GameObject;

GameObject* Child(GameObject* parent, const std::string& name) {
  GameObject* child = GameObject::Create<Engine::RectTransform>(name);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

class WidgetsTest : public Gomoku::Test::ShellFixture {};

// A component that answers questions by name.
class Shop : public Engine::Component {
 public:
  // Set by a test to choose what IsOpen answers.
  bool open = false;
  bool IsOpen() const { return open; }
  // Returns an int on purpose: a name that can be found but doesn't answer yes or no.
  int Count() const { return 3; }
};

// Runs during static initialisation, before main starts the tests, so ShowByFunc can look the
// members up by their text names.
const bool kShopRegistered = [] {
  Engine::Reflection::Class<Shop>("Test.Shop").Property("IsOpen", &Shop::IsOpen).Property("Count", &Shop::Count);
  return true;
}();

// A row of tabs under one parent, each with its marks and a page.
struct TabRow {
  // Initialised before the constructor body runs, so the tabs and pages have a parent to hang
  // under.
  GameObject* root = GameObject::Create<Engine::RectTransform>("Tabs");
  std::vector<Shell::TabBtn*> tabs;
  std::vector<GameObject*> pages;
  // The changes of all tabs in one list, in the order they were raised, each with the tab's
  // customArg.
  std::vector<std::pair<bool, std::string>> events;

  explicit TabRow(int count) {
    for (int i = 0; i < count; ++i) {
      GameObject* object = Child(root, "Tab" + std::to_string(i));
      object->AddComponent<Engine::Toggle>();
      auto* tab = object->AddComponent<Shell::TabBtn>();
      tab->activeNode = Child(object, "On");
      tab->disactiveNode = Child(object, "Off");
      pages.push_back(Child(root, "Page" + std::to_string(i)));
      tab->contents = {pages.back()};
      tab->customArg = "tab" + std::to_string(i);
      // The listener keeps this, so a row has to stay where it was built: a copy's tabs would
      // still write into the first row's events.
      tab->onActiveChange.AddListener([this](bool on, std::string arg) { events.emplace_back(on, std::move(arg)); });
      tabs.push_back(tab);
    }
  }

  Engine::Toggle* Toggle(int i) const { return tabs[i]->gameObject()->GetComponent<Engine::Toggle>(); }
  // Tells whether tab i is on, and checks on the way that its two marks, its page and isActived
  // all agree. A mismatch fails the test but doesn't stop it.
  bool Shown(int i) const {
    const bool on = tabs[i]->activeNode->ActiveSelf();
    EXPECT_NE(on, tabs[i]->disactiveNode->ActiveSelf()) << "tab " << i;
    EXPECT_EQ(on, pages[i]->ActiveSelf()) << "tab " << i;
    EXPECT_EQ(on, tabs[i]->isActived) << "tab " << i;
    return on;
  }
};

TEST_F(WidgetsTest, ATabTurnedOnDeactivatesItsActiveSiblings) {
  TabRow row(3);
  row.tabs[0]->SetActive(true);
  row.Toggle(1)->SetIsOn(true);
  EXPECT_FALSE(row.Shown(0));
  EXPECT_TRUE(row.Shown(1));
  EXPECT_FALSE(row.Shown(2));
  using Events = std::vector<std::pair<bool, std::string>>;
  // The tab turned on reports first, then its siblings in order. Siblings report false even when
  // they weren't on: tab2 does so both times.
  EXPECT_EQ(row.events, (Events{{true, "tab0"}, {false, "tab1"}, {false, "tab2"},  // the first tab
                                {true, "tab1"}, {false, "tab0"}, {false, "tab2"}}));

  // Already active, turned off, or told to deactivate: nothing moves.
  row.events.clear();
  // The toggle going off doesn't turn the tab off, so switching it on again finds the tab already
  // active. The tab changes only when a sibling takes over.
  row.Toggle(1)->SetIsOn(false);
  row.Toggle(1)->SetIsOn(true);
  row.tabs[1]->SetActive(false);
  EXPECT_TRUE(row.events.empty());
  EXPECT_TRUE(row.Shown(1));
}

TEST_F(WidgetsTest, AHiddenSiblingTabKeepsItsState) {
  TabRow row(2);
  row.Toggle(0)->SetIsOn(true);
  // Hiding the object takes the tab out of the reach of its siblings. Turning on tab 1 therefore
  // leaves two tabs with isActived set, and the rule of one active tab holds among visible
  // siblings only.
  row.tabs[0]->gameObject()->SetActive(false);
  row.Toggle(1)->SetIsOn(true);
  EXPECT_TRUE(row.tabs[0]->isActived);
  EXPECT_TRUE(row.tabs[1]->isActived);
}

TEST_F(WidgetsTest, TheRedPointShowsItsNumberOnlyWhenThereIsOne) {
  GameObject* point = GameObject::Create<Engine::RectTransform>("RedPoint");
  // Starts hidden, so the check below proves that SetText itself brings the point up.
  point->SetActive(false);
  auto* red = point->AddComponent<Shell::RedPoint>();
  red->text = Child(point, "Count")->AddComponent<Engine::Text>();
  red->SetText("3");
  EXPECT_TRUE(point->ActiveSelf());
  EXPECT_TRUE(red->text->gameObject()->ActiveSelf());
  EXPECT_EQ(red->text->text(), "3");
  // An empty text still means there is something to point at: the point stays and only the number
  // goes.
  red->SetText("");
  EXPECT_TRUE(point->ActiveSelf());
  EXPECT_FALSE(red->text->gameObject()->ActiveSelf());
}

TEST_F(WidgetsTest, TheLinkIconFollowsThePing) {
  struct Case {
    bool connected;
    int ping;
    int icon;
  };
  // The upper limits belong to the better icon: 500 still gives 3 and 501 gives 2, 1000 gives 2
  // and 1001 gives 1. A negative ping counts as no link even when connected, while 0 is a good
  // ping.
  const Case cases[] = {{false, 20, 0}, {true, -1, 0},   {true, 0, 3},    {true, 500, 3},
                        {true, 501, 2}, {true, 1000, 2}, {true, 1001, 1}, {true, 60000, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(Shell::NetworkStateIcon::IconFor(c.connected, c.ping), c.icon) << c.connected << " " << c.ping;
}

TEST_F(WidgetsTest, WithoutALinkOnlyTheFirstLinkIconShows) {
  GameObject* object = GameObject::Create<Engine::RectTransform>("Link");
  // Kept inactive until all four icons are in the list, so the component isn't switched on with a
  // half-filled one.
  object->SetActive(false);
  auto* icon = object->AddComponent<Shell::NetworkStateIcon>();
  for (int i = 0; i < 4; ++i) icon->icons.emplace_back(Child(object, "Icon" + std::to_string(i)));
  object->SetActive(true);
  Run(1.1f);
  // Icon 0 is the one IconFor picks without a connection; the other three must be off.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(icon->icons[i]->ActiveSelf(), i == 0) << i;
}

TEST_F(WidgetsTest, ObjectsShowByTheAnswerOfANamedQuestion) {
  auto* shop = GameObject::Create<Engine::RectTransform>("Shop")->AddComponent<Shop>();
  shop->open = true;
  GameObject* holder = GameObject::Create<Engine::RectTransform>("Holder");
  // Both components are wired up while the holder is inactive. Since Closed hangs under it, the
  // single SetActive(true) below brings both to life with target and name in place.
  holder->SetActive(false);
  GameObject* badge = Child(holder, "Badge");
  GameObject* closed = Child(holder, "Closed");
  auto* showOpen = holder->AddComponent<Shell::ShowByFunc>();
  showOpen->InvokeTarget = shop;
  showOpen->FuncName = "IsOpen";
  showOpen->Targets = {badge};
  auto* showClosed = closed->AddComponent<Shell::ShowByFunc>();
  showClosed->InvokeTarget = shop;
  showClosed->FuncName = "IsOpen";
  // Turns the answer round: the shop is open, so what this component governs is hidden.
  showClosed->Show = false;
  holder->SetActive(true);
  EXPECT_TRUE(badge->ActiveSelf());
  EXPECT_FALSE(closed->ActiveSelf());  // no targets: its own object
}

TEST_F(WidgetsTest, AQuestionMissingOrNotAskingYesOrNoIsLoggedAndChangesNothing) {
  ASSERT_TRUE(kShopRegistered);
  auto* shop = GameObject::Create<Engine::RectTransform>("Shop")->AddComponent<Shop>();
  // IsShut was not registered at all, while Count was, but gives an int. The two fail for
  // different reasons and are logged with different words.
  for (const char* name : {"IsShut", "Count"}) {
    // A fresh capture for each name, so a message logged for one can't satisfy the check for the
    // other.
    Engine::LogCapture log;
    GameObject* object = GameObject::Create<Engine::RectTransform>(name);
    object->SetActive(false);
    auto* show = object->AddComponent<Shell::ShowByFunc>();
    show->InvokeTarget = shop;
    show->FuncName = name;
    object->SetActive(true);
    // With no targets the component would act on its own object, so that is where a wrong change
    // would show.
    EXPECT_TRUE(object->ActiveSelf()) << name;
    const std::string why = std::string(name) == "Count" ? "should return bool!" : "not found!";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Shop." + std::string(name) + " " + why)) << name;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ShowByFunc: ")) << name;
  }
}

TEST_F(WidgetsTest, TheBatteryIconFollowsTheChargeEveryThirtySeconds) {
  Engine::SystemInfo::SetBatteryLevel(0.8f);
  GameObject* object = GameObject::Create<Engine::RectTransform>("Battery");
  object->SetActive(false);
  auto* battery = object->AddComponent<Shell::BatteryIcon>();
  battery->slider = Child(object, "Fill")->AddComponent<Engine::Image>();
  object->SetActive(true);
  // The charge is read as soon as the icon becomes active, without waiting for the first interval.
  EXPECT_FLOAT_EQ(battery->slider->FillAmount(), 0.8f);
  Engine::SystemInfo::SetBatteryLevel(0.35f);
  // At 29.5 s the old charge still shows; the next 0.6 s reach 30.1 s and cross the refresh.
  Run(29.5f);
  EXPECT_FLOAT_EQ(battery->slider->FillAmount(), 0.8f);
  Run(0.6f);
  EXPECT_FLOAT_EQ(battery->slider->FillAmount(), 0.35f);
  // A level below zero has to fill the icon instead of being passed on as a negative amount.
  Engine::SystemInfo::SetBatteryLevel(-1);  // no battery: on mains
  Run(30);
  EXPECT_FLOAT_EQ(battery->slider->FillAmount(), 1);
  // The level is global, so it is put back for the tests that follow.
  Engine::SystemInfo::Reset();
}

TEST_F(WidgetsTest, TheClockLabelShowsLocalHoursAndMinutes) {
  const Gomoku::Test::TimeZone zone("Asia/Shanghai");
  // The base moment is 06:13:20 in Shanghai, and 39 s more leave one second before the minute
  // turns. The value is in milliseconds and too large for 32 bits.
  Engine::Time::SetClock(std::make_shared<Engine::ManualClock>(int64_t{1'700'000'000'000} + 39'000));  // 06:13:59
  GameObject* object = GameObject::Create<Engine::RectTransform>("Clock");
  // The Text has to be there before the label, which looks for it as it is added.
  auto* text = object->AddComponent<Engine::Text>();
  object->AddComponent<Shell::TimeLabel>();
  EXPECT_EQ(text->text(), "06:13");
  Run(1.05f);
  EXPECT_EQ(text->text(), "06:14");
}

TEST_F(WidgetsTest, AClockLabelWithoutTextHidesItselfAndSaysWhy) {
  Engine::LogCapture log;
  GameObject* object = GameObject::Create<Engine::RectTransform>("Clock");
  object->AddComponent<Shell::TimeLabel>();
  // Checked without running a frame: the label hides its object while it is being added.
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "TimeLabel组件必须挂在在Text上"));
}

TEST_F(WidgetsTest, APassingMarkerGoesTwoSecondsAfterEachShow) {
  GameObject* object = GameObject::Create<Engine::RectTransform>("Marker");
  object->AddComponent<Shell::AutoSetActive>();
  // Watches the object without keeping it alive, and tests false once the object is destroyed.
  const Engine::Ref<GameObject> marker(object);
  Run(1.5f);
  object->SetActive(false);  // hidden before its time: the count starts again on the next show
  Run(1.0f);
  object->SetActive(true);
  // Had the first 1.5 s counted, the marker would now be at 3.4 s and gone. With a new count it
  // stands at 1.9 s, and the 0.2 s below take it past two seconds. It is then destroyed, not just
  // hidden.
  Run(1.9f);
  ASSERT_TRUE(marker);
  Run(0.2f);
  EXPECT_FALSE(marker);
}

TEST_F(WidgetsTest, AControlNotYetAvailableTakesNoInputAndSaysSo) {
  GameObject* object = GameObject::Create<Engine::RectTransform>("Soon");
  auto* image = object->AddComponent<Engine::Image>();
  auto* button = object->AddComponent<Engine::Button>();
  auto* notOpen = object->AddComponent<Shell::NotOpenTip>();
  // The image and button are looked at after one frame, not straight after the component is added.
  Run(kFrame);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_FALSE(button->Enabled());
  Engine::PointerEventData click;
  // The handler is called directly, since the image no longer takes raycasts.
  notOpen->OnPointerClick(click);
  // Stops the test here if no tip was made, because the next line goes through the pointer.
  ASSERT_NE(Shell::CommonTip::Ins(), nullptr);
  EXPECT_EQ(Shell::CommonTip::Ins()->Content->text(), "程序员正在以秃头的速度开发中...");
}

}  // namespace
