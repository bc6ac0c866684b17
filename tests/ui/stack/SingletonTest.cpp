/*
 * Checks how the static Ins() pointers follow object lifetimes, for three kinds of class: screens,
 * which publish themselves from show to close, plain singletons, which do so from creation to
 * destruction, and menu stacks. The screen tests open a store template on the fixture's menu and
 * compare Ins() with the instance in the group. The others create bare objects and destroy them
 * immediately, so the pointer can be checked on the next line. The kinds differ in what happens
 * when an instance that is not the published one goes away.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/ui/stack/StackFixture.h"
#include "ui/stack/SingleUiBehaviour.h"
#include "ui/stack/Singleton.h"

namespace StackTest {

class StoreBoard : public OriUI::SingleUiBehaviour<StoreBoard> {};
class Chess : public Singleton<Chess> {};
class OtherMenu : public OriUI::UIMod<OtherMenu> {};

namespace {

using Engine::GameObject;
using Engine::Object;

class SingletonTest : public StackFixture {
 protected:
  void SetUp() override {
    StackFixture::SetUp();
    Engine::ComponentFactory::Register<StoreBoard>("Test.StoreBoard");
    // Replaces the "UI/store" that the base SetUp defined, so it has to come after that call. The
    // new template has no Screen and writes no notices.
    templates["UI/store"] = Engine::Template::Parse(R"({"name": "store", "components": [{"type": "Test.StoreBoard"}]})");
  }
};

TEST_F(SingletonTest, AnOpenScreenIsPublishedUntilItIsClosed) {
  EXPECT_EQ(StoreBoard::Ins(), nullptr);
  auto group = menu->Cover({"UI/store"}, false, {});
  StoreBoard* store = group->Items()[0].Instance()->GetComponent<StoreBoard>();
  EXPECT_EQ(StoreBoard::Ins(), store);
  menu->Cover({"UI/game"}, false, {});
  EXPECT_EQ(StoreBoard::Ins(), store);  // covered is still open
  menu->Back(true);
  // The first Back closes the game and the second the store, and Ins() clears with the second.
  menu->Back(true);
  EXPECT_EQ(StoreBoard::Ins(), nullptr);
}

TEST_F(SingletonTest, OverlappingShowsMoveThePublishedScreen) {
  auto first = menu->Overlay({"UI/store"}, {});
  auto second = menu->Overlay({"UI/store"}, {});
  StoreBoard* later = second->Items()[0].Instance()->GetComponent<StoreBoard>();
  // The hook is called directly, to close the earlier screen while the later one is published. A
  // closing screen clears Ins() only if it is the one published there.
  first->Items()[0].Instance()->GetComponent<StoreBoard>()->OnUIClose();
  EXPECT_EQ(StoreBoard::Ins(), later);
  later->OnUIClose();
  EXPECT_EQ(StoreBoard::Ins(), nullptr);
}

TEST_F(SingletonTest, ATornDownSceneLeavesNoScreenPublished) {
  menu->Cover({"UI/store"}, false, {});
  ASSERT_NE(StoreBoard::Ins(), nullptr);
  // No Back is called, so the pointers have to be cleared by destruction itself. The store goes
  // too because it sits below the menu's object.
  Object::DestroyImmediate(menu->gameObject());
  EXPECT_EQ(StoreBoard::Ins(), nullptr);
  EXPECT_EQ(TestMenu::Ins(), nullptr);
}

TEST_F(SingletonTest, ASingletonIsTheLastCreatedUntilItIsDestroyed) {
  EXPECT_EQ(Chess::Ins(), nullptr);
  Chess* older = GameObject::Create("older")->AddComponent<Chess>();
  EXPECT_EQ(Chess::Ins(), older);
  Chess* newer = GameObject::Create("newer")->AddComponent<Chess>();
  EXPECT_EQ(Chess::Ins(), newer);
  // Destroying the older one must not clear a pointer that has since moved to the newer.
  Object::DestroyImmediate(older->gameObject());
  EXPECT_EQ(Chess::Ins(), newer);
  Object::DestroyImmediate(newer->gameObject());
  EXPECT_EQ(Chess::Ins(), nullptr);
}

TEST_F(SingletonTest, AStackSingletonIsClearedByAnyDestroyedStack) {
  OtherMenu* old = GameObject::Create("old")->AddComponent<OtherMenu>();
  OtherMenu* fresh = GameObject::Create("fresh")->AddComponent<OtherMenu>();
  EXPECT_EQ(OtherMenu::Ins(), fresh);
  Object::DestroyImmediate(old->gameObject());
  // Unlike Singleton, the stack's pointer becomes null here even though fresh is still alive and
  // was the one published. TestMenu keeps its own pointer, as each UIMod type has a separate one.
  EXPECT_EQ(OtherMenu::Ins(), nullptr);
  EXPECT_EQ(TestMenu::Ins(), menu);
}

}  // namespace
}  // namespace StackTest
