// Typed show arguments, and what a failing open or a nested stack call leaves.
#include <gtest/gtest.h>

#include <string>

#include "engine/Reflection.h"
#include "tests/ui/stack/StackFixture.h"
#include "ui/stack/SingleUiBehaviour.h"

namespace StackTest {

// A screen with a typed show hook taking a level and a name.
class LevelScreen : public Screen {
 public:
  // Writes a second notice besides the plain Show, so a test can see both that the typed call came
  // and in what order. With level 7 and name "five" the notice is "level:Args(7,five)".
  void OnUIShowArgs(int level, const std::string& name) {
    notices.push_back(label + ":Args(" + std::to_string(level) + "," + name + ")");
  }
};

// The hook inherited from its base.
class BossScreen : public LevelScreen {};

// Has no label and writes no notices. It serves as a probe: if its Ins() is null after a failed
// open, the half-opened screen is not left published.
class OpenScreen : public OriUI::SingleUiBehaviour<OpenScreen> {};

namespace {

class ShowArgsTest : public StackFixture {
 protected:
  void SetUp() override {
    StackFixture::SetUp();
    // The templates below set "label" on these two types, a setting that RegisterScreens binds on
    // Screen alone. Inherit<Screen> is what lets them use it, and the base SetUp has already
    // registered Screen by this point.
    Engine::ComponentFactory::Register<LevelScreen>("Test.LevelScreen").Inherit<Screen>();
    Engine::ComponentFactory::Register<BossScreen>("Test.BossScreen").Inherit<Screen>();
    Engine::ComponentFactory::Register<OpenScreen>("Test.OpenScreen");
    Engine::Reflection::Class<LevelScreen>("Test.LevelScreen")
        .Method("OnUIShowArgs", &LevelScreen::OnUIShowArgs, {"level", "name"});
    // No method is listed for the derived class. The "boss:Args" notice can come only through the
    // Base link to the hook described for LevelScreen.
    Engine::Reflection::Class<BossScreen>("Test.BossScreen").Base<LevelScreen>();
    // One object carries three stack behaviours. Their order here is the order of the notices the
    // first test expects: level, then boss, with the silent OpenScreen last.
    templates["UI/level"] = Engine::Template::Parse(
        R"({"name": "level", "components": [{"type": "Test.LevelScreen", "settings": {"label": "level"}},
            {"type": "Test.BossScreen", "settings": {"label": "boss"}}, {"type": "Test.OpenScreen"}]})");
  }
};

TEST_F(ShowArgsTest, EachBehaviourGetsItsShowThenItsTypedHook) {
  menu->Cover({"UI/menu"}, false, {});
  notices.clear();
  // The name is wrapped in std::string because each argument is held in a std::any. A bare literal
  // would be held as const char*, which is a different type from the one the hook takes.
  auto group = menu->Overlay({"UI/level"}, {7, std::string("five")});
  EXPECT_EQ(Take(), (Notices{"menu:Pause(false)", "level:Spawned", "boss:Spawned", "created:1:active", "level:Show",
                             "level:Args(7,five)", "boss:Show", "boss:Args(7,five)"}));
  // The untyped show hook still receives the raw list, so the 7 is read back as the int that was
  // passed.
  EXPECT_EQ(std::any_cast<int>(ScreenOf(group, 0)->lastArgs.at(0)), 7);
}

// The three bad lists cover too few arguments, a string where the level should be an int, and one
// argument too many.
TEST_F(ShowArgsTest, ArgumentsThatDoNotFitReachTheCallerAndLeaveTheStackAsItWas) {
  menu->Cover({"UI/menu"}, false, {});
  notices.clear();
  for (const OriUI::UIArgs& bad : {OriUI::UIArgs{}, OriUI::UIArgs{std::string("7"), std::string("x")},
                                   OriUI::UIArgs{7, std::string("x"), 1}}) {
    EXPECT_THROW(menu->Overlay({"UI/level"}, bad), OriUI::UIStackError);
    ASSERT_EQ(menu->Pages.size(), 1u);
    EXPECT_EQ(menu->Pages.back()->Groups.size(), 1u);
    // The template also carries an OpenScreen, so a null here shows that the failed open left none
    // of its behaviours published.
    EXPECT_EQ(OpenScreen::Ins(), nullptr);
    // Take empties the list, so each round sees its own notices. Just the first and last are
    // compared, which leaves open how many screens were shown before the mismatch was met.
    const Notices seen = Take();
    EXPECT_EQ(seen.front(), "menu:Pause(false)");
    EXPECT_EQ(seen.back(), "menu:Resume(false)");  // every pause has its resume
  }
  // Cover hides the page below as well as pausing it, so the failure has more to undo: the menu
  // must be active again and get the resume that matches a cover, Resume(true).
  EXPECT_THROW(menu->Cover({"UI/level"}, false, {1.5f}), OriUI::UIStackError);
  EXPECT_EQ(menu->Pages.size(), 1u);
  EXPECT_TRUE(ScreenOf(menu->TopGroup(), 0)->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(Take().back(), "menu:Resume(true)");
}

TEST_F(ShowArgsTest, AShowThatRaisesIsClosedAgainAndTheErrorPassesThrough) {
  menu->Cover({"UI/menu"}, false, {});
  notices.clear();
  // The throw comes from inside the screen's show hook, after Note has recorded "game:Show". That
  // is why the notice is in the expected list although the hook never finished.
  onNotice = [](const std::string& label, const std::string& what) {
    if (label == "game" && what == "Show") throw std::logic_error("broken screen");
  };
  EXPECT_THROW(menu->Cover({"UI/game"}, false, {}), std::logic_error);
  // The show had begun, so the screen gets its Close before its Despawn, and the menu is resumed
  // last. The original logic_error arrives unwrapped, not as a UIStackError.
  EXPECT_EQ(Take(), (Notices{"menu:Pause(true)", "game:Spawned", "created:1:active", "game:Show", "game:Close",
                             "game:Despawn", "menu:Resume(true)"}));
  EXPECT_EQ(menu->Pages.size(), 1u);
}

TEST_F(ShowArgsTest, AMissingTemplateFailsBeforeAnythingHappens) {
  menu->Cover({"UI/menu"}, false, {});
  notices.clear();
  // "UI/bg" exists and "UI/nothing" does not. The empty notice list shows that every name is
  // looked up before the menu is paused or the first screen is spawned.
  EXPECT_THROW(menu->Overlay({"UI/bg", "UI/nothing"}, {}), OriUI::UIStackError);
  EXPECT_THROW(menu->Cover({"UI/nothing"}, false, {}), OriUI::UIStackError);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(menu->Pages.size(), 1u);
}

TEST_F(ShowArgsTest, AFailedGroupNoticeUndoesTheBuildAndThePause) {
  menu->Cover({"UI/menu"}, false, {});
  notices.clear();
  menu->failGroupCreated = true;
  EXPECT_THROW(menu->Cover({"UI/game"}, false, {}), std::runtime_error);
  // TestMenu records "created" and then throws, before any screen was shown. The game therefore
  // gets a Despawn with no Close, unlike the screen whose show raised.
  EXPECT_EQ(Take(), (Notices{"menu:Pause(true)", "game:Spawned", "created:1:active", "game:Despawn",
                             "menu:Resume(true)"}));
  EXPECT_EQ(menu->Pages.size(), 1u);
  menu->failGroupCreated = false;
  // Closing the one page that is left shows that the stack still works after the failure.
  menu->Back(true);
  EXPECT_TRUE(menu->Pages.empty());
}

TEST_F(ShowArgsTest, AStackCallInsideACloseNoticeRunsToItsEndFirst) {
  auto menuGroup = menu->Cover({"UI/menu"}, false, {});
  menu->Overlay({"UI/bg"}, {});
  menu->Overlay({"UI/dlg"}, {});
  notices.clear();
  // Closing the dialog also closes its backdrop.
  onNotice = [&](const std::string& label, const std::string& what) {
    // The dialog's group is already off the stack when its Close notice goes out. The nested Back
    // therefore takes the backdrop below it and does not close the dialog twice.
    if (label == "dlg" && what == "Close") menu->Back(true);
  };
  menu->Back(true);
  // The nested call finishes with the menu resumed before the outer call goes on to despawn the
  // dialog. The menu gets one resume, not one from each call.
  EXPECT_EQ(Take(), (Notices{"dlg:Close", "bg:Close", "bg:Despawn", "menu:Resume(false)", "dlg:Despawn"}));
  EXPECT_EQ(menu->TopGroup(), menuGroup);

  menu->Overlay({"UI/bg"}, {});
  menu->Overlay({"UI/dlg"}, {});
  notices.clear();
  // By the time the outer BackTo continues, the nested Back has already brought the target to the
  // top, so nothing more is closed and the menu is not resumed again.
  menu->BackTo(menuGroup, true);
  EXPECT_EQ(Take(), (Notices{"dlg:Close", "bg:Close", "bg:Despawn", "menu:Resume(false)", "dlg:Despawn"}));
  EXPECT_EQ(menu->TopGroup(), menuGroup);
}

TEST_F(ShowArgsTest, AScreenThatOpensADialogWhenShownIsPausedByIt) {
  onNotice = [&](const std::string& label, const std::string& what) {
    // Runs while the outer Cover is still showing the game. The game's group must be on the stack
    // by then, or the overlay would have nothing to pause.
    if (label == "game" && what == "Show") menu->Overlay({"UI/dlg"}, {});
  };
  menu->Cover({"UI/game"}, false, {});
  EXPECT_EQ(Take(), (Notices{"game:Spawned", "created:1:active", "game:Show", "game:Pause(false)", "dlg:Spawned",
                             "created:1:active", "dlg:Show"}));
  onNotice = nullptr;
  menu->Back(true);
  EXPECT_EQ(Take(), (Notices{"dlg:Close", "dlg:Despawn", "game:Resume(false)"}));
}

}  // namespace
}  // namespace StackTest
