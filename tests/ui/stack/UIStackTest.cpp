/*
 * Pins down the order in which the stack tells screens about opening, pausing, closing and
 * resuming. The stack is a list of pages, each holding groups: Cover starts a new page and hides
 * the one below, while Overlay adds a group to the top page and pauses the group under it. Back
 * removes the top group, and BackTo repeats that down to a target. Most checks compare the whole
 * notice list, so an extra, missing or swapped notice fails the test.
 */
#include "ui/stack/UIStack.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/ui/stack/StackFixture.h"

namespace StackTest {
namespace {

using Engine::LogLevel;

class UIStackTest : public StackFixture {
 protected:
  // The main menu (top bar and menu), a dialog over it, and the game above.
  void OpenMenuDialogAndGame() {
    // Leaves two pages: the lower holds the menu group and the dialog group, the upper the game
    // group. The notices are cleared so that a test sees just what follows.
    menuGroup = menu->Cover({"UI/top", "UI/menu"}, false, {});
    dialogGroup = menu->Overlay({"UI/bg", "UI/dlg"}, {});
    gameGroup = menu->Cover({"UI/game"}, false, {});
    notices.clear();
  }
  OriUI::UIGroupPtr menuGroup, dialogGroup, gameGroup;
};

TEST_F(UIStackTest, CoverOverlayAndBackSendTheirNoticesInOrder) {
  menuGroup = menu->Cover({"UI/top", "UI/menu"}, false, {});
  EXPECT_EQ(Take(), (Notices{"top:Spawned", "menu:Spawned", "created:2:active", "top:Show", "menu:Show"}));
  dialogGroup = menu->Overlay({"UI/bg", "UI/dlg"}, {});
  // An overlay passes false to the pause hook, and the old top group is paused before any new
  // screen is spawned. Both items are spawned before the first is shown.
  EXPECT_EQ(Take(), (Notices{"top:Pause(false)", "menu:Pause(false)", "bg:Spawned", "dlg:Spawned", "created:2:active",
                             "bg:Show", "dlg:Show"}));
  gameGroup = menu->Cover({"UI/game"}, false, {});
  // A cover passes true and reaches every group of the page below, from the bottom up. The menu is
  // paused a second time here, on top of the pause from the dialog.
  EXPECT_EQ(Take(), (Notices{"top:Pause(true)", "menu:Pause(true)", "bg:Pause(true)", "dlg:Pause(true)",
                             "game:Spawned", "created:1:active", "game:Show"}));
  EXPECT_FALSE(ScreenOf(menuGroup, 1)->gameObject()->ActiveSelf());
  EXPECT_FALSE(ScreenOf(dialogGroup, 1)->gameObject()->ActiveSelf());

  menu->Back(true);
  // The resumes mirror the cover's pauses, in the same bottom-up order. The menu still lies under
  // the dialog and gets its Resume(false) later, when the dialog closes.
  EXPECT_EQ(Take(), (Notices{"game:Close", "game:Despawn", "top:Resume(true)", "menu:Resume(true)", "bg:Resume(true)",
                             "dlg:Resume(true)"}));
  EXPECT_TRUE(ScreenOf(dialogGroup, 1)->gameObject()->ActiveSelf());
  menu->Back(true);
  // Every item of the group is closed before the first one is despawned, and the group below is
  // resumed last.
  EXPECT_EQ(Take(), (Notices{"bg:Close", "dlg:Close", "bg:Despawn", "dlg:Despawn", "top:Resume(false)",
                             "menu:Resume(false)"}));
  menu->Back(true);
  EXPECT_EQ(Take(), (Notices{"top:Close", "menu:Close", "top:Despawn", "menu:Despawn"}));
  EXPECT_TRUE(menu->Pages.empty());

  Engine::LogCapture log;
  // Back on an empty stack logs an error and returns; it does not throw and sends no notice.
  menu->Back(true);
  EXPECT_TRUE(log.Has(LogLevel::Error, "没有任何界面可以回退"));
  EXPECT_TRUE(notices.empty());
}

TEST_F(UIStackTest, APageIsPausedBeforeItIsHiddenAndShownBeforeItResumes) {
  menuGroup = menu->Cover({"UI/menu"}, false, {});
  Screen* screen = ScreenOf(menuGroup, 0);
  std::vector<bool> activeAt;
  onNotice = [&](const std::string& label, const std::string& what) {
    // Samples whether the menu is active at the moment of each notice. Two true values mean it was
    // paused while still visible and resumed after it was visible again.
    if (label == "menu" && (what == "Pause(true)" || what == "Resume(true)"))
      activeAt.push_back(screen->gameObject()->ActiveInHierarchy());
  };
  menu->Cover({"UI/game"}, false, {});
  EXPECT_FALSE(screen->gameObject()->ActiveInHierarchy());
  menu->Back(true);
  EXPECT_EQ(activeAt, (std::vector<bool>{true, true}));
}

TEST_F(UIStackTest, AnOverlayPausesOnlyTheTopmostGroupAndLeavesTheRestVisible) {
  menuGroup = menu->Cover({"UI/menu"}, false, {});
  dialogGroup = menu->Overlay({"UI/dlg"}, {});
  notices.clear();
  menu->Overlay({"UI/result"}, {});
  // The menu is not paused again, because the dialog already covers it within the page.
  EXPECT_EQ(Take(), (Notices{"dlg:Pause(false)", "result:Spawned", "created:1:active", "result:Show"}));
  EXPECT_TRUE(ScreenOf(menuGroup, 0)->gameObject()->ActiveInHierarchy());
  menu->Back(true);
  EXPECT_EQ(Take(), (Notices{"result:Close", "result:Despawn", "dlg:Resume(false)"}));
}

// Groups passed on the way down are closed without first being resumed. In the first row, for
// example, the result dialog gets no resume when the store closes above it, and neither does the
// dialog on the menu page.
TEST_F(UIStackTest, BackToClosesFromTheTopAndResumesTheTargetOnce) {
  struct Case {
    const char* what;
    int target;  // 0 menu, 1 game, 2 the topmost, 3 a closed group
    Notices expected;
  };
  // In the first row the menu gets two resumes, one for each pause it had: true when the game's
  // page goes, then false when the dialog over it is gone. The last row has no matching group, so
  // everything is closed.
  const Case cases[] = {
      {"across two pages to the menu under a dialog", 0,
       {"store:Close", "store:Despawn", "result:Close", "result:Despawn", "game:Close", "game:Despawn", "bg:Close",
        "dlg:Close", "bg:Despawn", "dlg:Despawn", "top:Resume(true)", "menu:Resume(true)", "top:Resume(false)",
        "menu:Resume(false)"}},
      {"from a result dialog to the game", 1,
       {"store:Close", "store:Despawn", "result:Close", "result:Despawn", "game:Resume(false)"}},
      {"to the topmost group", 2, {}},
      {"to a group no longer on the stack", 3,
       {"store:Close", "store:Despawn", "result:Close", "result:Despawn", "game:Close", "game:Despawn", "bg:Close",
        "dlg:Close", "bg:Despawn", "dlg:Despawn", "top:Close", "menu:Close", "top:Despawn", "menu:Despawn"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenMenuDialogAndGame();
    // Opened and closed at once, to have a group that is no longer on the stack. The result opened
    // next is a different group.
    auto closed = menu->Overlay({"UI/result"}, {});
    menu->Back(true);
    menu->Overlay({"UI/result"}, {});
    auto store = menu->Overlay({"UI/store"}, {});
    notices.clear();
    // The order must match the target numbers in Case.
    const OriUI::UIGroupPtr targets[] = {menuGroup, gameGroup, store, closed};
    menu->BackTo(targets[c.target], true);
    EXPECT_EQ(Take(), c.expected);
    // A null target empties the stack. Each row needs that, as OpenMenuDialogAndGame builds on
    // whatever is open.
    menu->BackTo(nullptr, true);
    EXPECT_TRUE(menu->Pages.empty());
    notices.clear();
  }
  Engine::LogCapture log;
  // With no page open, BackTo logs an error instead of closing anything.
  menu->BackTo(menuGroup, true);
  EXPECT_TRUE(log.Has(LogLevel::Error, "fail"));
}

TEST_F(UIStackTest, GroupsGetAStretchedObjectOfTheirOwnUnlessTheStackSaysNo) {
  menuGroup = menu->Cover({"UI/top", "UI/menu"}, false, {});
  Engine::GameObject* object = menuGroup->gameObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Name(), "Group");
  EXPECT_EQ(object->transform()->Parent(), menu->transform());
  auto* rect = static_cast<Engine::RectTransform*>(object->transform());
  // Anchors from (0,0) to (1,1) with no size delta make the group's rectangle fill its parent.
  EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(1, 1));
  EXPECT_EQ(rect->SizeDelta(), Engine::Vector2(0, 0));
  EXPECT_EQ(menuGroup->Items()[1].Instance()->transform()->Parent(), object->transform());
  EXPECT_EQ(menuGroup->Stack(), menu);

  // Affects groups opened from now on. Their items are then placed directly under the menu, and
  // the group's object is null.
  menu->CreateGroupObject = false;
  auto bare = menu->Overlay({"UI/dlg"}, {});
  EXPECT_EQ(bare->gameObject(), nullptr);
  EXPECT_EQ(bare->Items()[0].Instance()->transform()->Parent(), menu->transform());
}

TEST_F(UIStackTest, OnlyTheRootsStackBehavioursAreServedEachWithItsHookFirst) {
  // Puts two behaviours on one root. Both are served, and both get Show in component order before
  // the next item's turn.
  Define("pair", R"(, {"type": "Test.Screen", "settings": {"label": "second"}})");
  // The child carries the same component type as the root, yet its label is absent from the
  // expected notices.
  templates["UI/nested"] = Engine::Template::Parse(
      R"({"name": "nested", "components": [{"type": "Test.Screen", "settings": {"label": "root"}}],
          "children": [{"name": "child", "components": [{"type": "Test.Screen", "settings": {"label": "child"}}]}]})");
  menu->Cover({"UI/pair", "UI/nested"}, false, {});
  EXPECT_EQ(Take(), (Notices{"pair:Spawned", "second:Spawned", "root:Spawned", "created:2:active", "pair:Show",
                             "second:Show", "root:Show"}));
}

}  // namespace
}  // namespace StackTest
