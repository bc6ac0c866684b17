// The manager: which container gives the focus list, the re-pick, what
// registration and unregistration do within their frames, the first-focus
// memory, and Back, Menu and Home.
#include "engine/SceneManager.h"
#include "tests/ui/focus/FocusFixture.h"
#include "ui/focus/FocusMarkedItems.h"

namespace FocusTest {
namespace {

using Engine::KeyCode;

class FocusManagerTest : public FocusFixture {
 protected:
  void SetUp() override {
    FocusFixture::SetUp();
    Manager().SetEnable(true);
    Frames(10);  // past the OK gate of a new key poller
  }
  // A scope with a row of items A, B, C (50 apart) named after the scope.
  static Engine::GameObject* Row(const std::string& name, const std::string& root = "{}", const std::string& settings = "{}") {
    return Build(Scope(name,
                       Item(name + "A", -50, 0, "OriPlugin.Focus.FocusItem", settings) + ", " + Item(name + "B", 0, 0) + ", " +
                           Item(name + "C", 50, 0),
                       root));
  }
  static std::string CurrentName() { return Current() ? Current()->gameObject()->Name() : "none"; }
  static std::vector<std::string> Names(const std::optional<OriPlugin::Focus::FocusItemList>& list) {
    std::vector<std::string> names;
    if (list)
      for (FocusItem* item : *list) names.push_back(item->gameObject()->Name());
    return names;
  }
};

TEST_F(FocusManagerTest, TheLastContainerOfTheHighestLevelGivesTheFocus) {
  Row("P", R"({"PriorityLevel": 1})");
  Engine::GameObject* q = Row("Q");
  Frames(3);
  EXPECT_EQ(CurrentName(), "PA");  // a higher level in an earlier container wins
  Engine::Object::Destroy(q);
  Row("R", R"({"PriorityLevel": 1})");
  Frames(3);
  EXPECT_EQ(CurrentName(), "RA");  // on equal levels the later one
}

TEST_F(FocusManagerTest, RootsOfOneLayerShareTheirFocusList) {
  Row("P", R"({"RootLayer": 2})");
  Row("Q", R"({"RootLayer": 2})");
  Row("S");
  Frames(3);
  EXPECT_EQ(Names(Manager().LastFocusItems()), (std::vector<std::string>{"SA", "SB", "SC"}));
  Engine::Object::Destroy(Manager().Containers.back().Root->gameObject());
  Frames(3);
  EXPECT_EQ(Names(Manager().LastFocusItems()), (std::vector<std::string>{"PA", "PB", "PC", "QA", "QB", "QC"}));
  EXPECT_EQ(Names(Manager().CurrentFocusItems()), Names(Manager().LastFocusItems()));
  Key(KeyCode::RightArrow);  // across the two roots of the layer
  Key(KeyCode::RightArrow);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(CurrentName(), "PC");  // Q's row lies on P's: the search stays with the sibling ahead
}

TEST_F(FocusManagerTest, TheRepickPrefersForcedThenCurrentThenRememberedThenTheFirst) {
  Engine::GameObject* row = Row("P");
  Frames(3);
  ASSERT_EQ(CurrentName(), "PA");  // none marked: the first
  Key(KeyCode::RightArrow);
  Find(row, "PC")->FirstFocus = true;
  Manager().OnUpdateList();
  Frames();
  EXPECT_EQ(CurrentName(), "PB");  // the current item stays while it is listed
  Manager().Focus(nullptr);
  Manager().OnUpdateList();
  Frames();
  EXPECT_EQ(CurrentName(), "PC");
  Find(row, "PB")->ForceFirstFocus = true;
  Manager().OnUpdateList();
  Frames();
  EXPECT_EQ(CurrentName(), "PB");
}

TEST_F(FocusManagerTest, WithNothingActiveAndNothingRememberedTheFirstItemIsTaken) {
  Engine::GameObject* row = Row("P");
  Frames(3);
  Manager().Focus(nullptr);
  for (const char* name : {"PA", "PB", "PC"}) Find(row, name)->SetIsActive(false);
  Manager().OnUpdateList();
  Frames();
  EXPECT_EQ(CurrentName(), "PA");
}

TEST_F(FocusManagerTest, AFocusedItemThatIsDisabledGivesTheFocusAwayAndAnEmptiedScopeToTheOneBelow) {
  Engine::GameObject* below = Row("P");
  Frames(3);
  Key(KeyCode::RightArrow);
  Engine::GameObject* dialog = Row("Q");
  Frames(3);
  ASSERT_EQ(CurrentName(), "QA");
  Find(dialog, "QA")->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(CurrentName(), "QB");
  dialog->SetActive(false);
  Frames(2);
  EXPECT_EQ(CurrentName(), "PA");
  EXPECT_EQ(Manager().Containers.size(), 1u);
  (void)below;
}

// An off-on cycle used to attach the key handlers again, so that every key acted twice.
TEST_F(FocusManagerTest, SwitchingTheLayerOnAgainLeavesEveryKeyActingOnce) {
  Row("P");
  Frames(3);
  Manager().SetEnable(false);
  Manager().SetEnable(true);
  Manager().SetEnable(true);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(CurrentName(), "PB");
}

// A registration given up within its two frames used to leave re-picks blocked for good.
TEST_F(FocusManagerTest, ARegistrationCancelledWithinItsFramesDoesNotBlockRepicks) {
  Engine::GameObject* row = Row("P");
  Frames();
  row->SetActive(false);
  EXPECT_TRUE(Manager().CanUpdate());
  Frames(3);
  EXPECT_TRUE(Manager().Containers.empty());
  Engine::GameObject* later = Row("Q");
  Find(later, "QB")->SetEnabled(false);  // at once, while its row is still on its way
  Frames(3);
  EXPECT_EQ(CurrentName(), "QA");
  Manager().Focus(nullptr);
  Key(KeyCode::DownArrow);  // without a current item an arrow asks for a re-pick
  EXPECT_EQ(CurrentName(), "QA");
}

TEST_F(FocusManagerTest, WhileOffNothingRegistersUntilASceneLoadRepeatsIt) {
  Manager().SetEnable(false);
  Engine::GameObject* row = Row("P");
  row->SetPersistent(true);
  Frames(3);
  EXPECT_TRUE(Manager().Containers.empty());
  Manager().SetEnable(true);
  Frames(3);
  EXPECT_TRUE(Manager().Containers.empty());  // the call was lost
  Engine::SceneManager::RegisterScene("Next", [] {});
  Engine::SceneManager::LoadScene("Next");
  Frames(3);
  EXPECT_EQ(CurrentName(), "PA");
}

TEST_F(FocusManagerTest, ATracedPreferenceOutlivesItsItem) {
  const std::string traced = R"({"TraceFirstFocus": true})";
  Engine::GameObject* row = Build(Scope("P", Item("PA", -50, 0) + ", " + Item("PB", 0, 0, "OriPlugin.Focus.FocusItem", traced)));
  Frames(3);
  Key(KeyCode::RightArrow);
  Key(KeyCode::Return);
  EXPECT_TRUE(Manager().ContainsFirstFocus("PPPB"));  // the root's, the parent's and its own name
  Engine::Object::Destroy(row);
  Frames(3);
  Build(Scope("P", Item("PA", -50, 0) + ", " + Item("PB", 0, 0)));
  Frames(3);
  EXPECT_EQ(CurrentName(), "PB");
  Key(KeyCode::LeftArrow);
  EXPECT_TRUE(Manager().ContainsFirstFocus("PPPB"));  // an untraced item leaves the key alone
}

TEST_F(FocusManagerTest, BackClicksTheLastCancelItemAndAShieldRestrictsItToTheTopScope) {
  const std::string cancel = R"(, {"type": "OriPlugin.Focus.FocusCancelItem"})";
  Engine::GameObject* below = Build(Scope("P", Item("PA", 0, 0, "OriPlugin.Focus.FocusItem", "{}", cancel)));
  Engine::GameObject* dialog = Build(Scope("Q", Item("QA", 0, 0, "OriPlugin.Focus.FocusItem", "{}", cancel)));
  Frames(3);
  Key(KeyCode::Escape);
  EXPECT_EQ(Clicks(Find(dialog, "QA")), 1);
  EXPECT_EQ(Clicks(Find(below, "PA")), 0);

  Engine::Object::Destroy(dialog);
  Frames(3);
  Key(KeyCode::Escape);
  EXPECT_EQ(Clicks(Find(below, "PA")), 1);

  // A shield with a top scope whose own cancel item is not the last one: Back does nothing.
  Engine::GameObject* shielded = Build(Scope("S", Item("SA", 0, 0, "OriPlugin.Focus.FocusItem", "{}",
                                                       R"(, {"type": "OriPlugin.Focus.FocusShieldCancelItem"})")));
  Frames(3);
  Find(below, "PA")->GetComponent<OriPlugin::Focus::FocusCancelItem>()->SetEnabled(false);
  Find(below, "PA")->GetComponent<OriPlugin::Focus::FocusCancelItem>()->SetEnabled(true);
  Frames(3);
  Key(KeyCode::Escape);
  EXPECT_EQ(Clicks(Find(below, "PA")), 1);
  Engine::Object::Destroy(shielded);
  Frames(3);
  Key(KeyCode::Pause);
  EXPECT_EQ(Clicks(Find(below, "PA")), 2);
}

TEST_F(FocusManagerTest, MenuAndHomeClickTheirLastMarkedControl) {
  Engine::GameObject* row = Build(Scope("P", Item("M1", -50, 0, "OriPlugin.Focus.FocusItem", "{}", R"(, {"type": "OriPlugin.Focus.FocusMenuItem"})") +
                                                 ", " + Item("M2", 0, 0, "OriPlugin.Focus.FocusItem", "{}", R"(, {"type": "OriPlugin.Focus.FocusMenuItem"})") +
                                                 ", " + Item("H", 50, 0, "OriPlugin.Focus.FocusItem", "{}", R"(, {"type": "OriPlugin.Focus.FocusHomeItem"})")));
  Frames(3);
  Key(KeyCode::Menu);
  Key(KeyCode::RightControl);
  Key(KeyCode::Home);
  EXPECT_EQ(Clicks(Find(row, "M1")), 0);
  EXPECT_EQ(Clicks(Find(row, "M2")), 2);
  EXPECT_EQ(Clicks(Find(row, "H")), 1);
  EXPECT_EQ(CurrentName(), "M1");  // the focus did not move
}

TEST_F(FocusManagerTest, FocusSwitchesShowOnlyWhatFitsTheLayer) {
  const std::string both = R"({"name": "Hints", "children": [{"name": "Touch", "components": [{"type": "OriPlugin.Focus.DisableOnFocusable"}]}, {"name": "Remote", "components": [{"type": "OriPlugin.Focus.EnableOnFocusable"}]}]})";
  Engine::GameObject* on = Build(both);
  EXPECT_FALSE(on->transform()->Find("Touch")->gameObject()->ActiveSelf());
  EXPECT_TRUE(on->transform()->Find("Remote")->gameObject()->ActiveSelf());
  Manager().SetEnable(false);
  Engine::GameObject* off = Build(both);
  EXPECT_TRUE(off->transform()->Find("Touch")->gameObject()->ActiveSelf());
  EXPECT_FALSE(off->transform()->Find("Remote")->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace FocusTest
