/*
 * Checks the pool behind the stack by watching object identity and lifetime. Groups are opened and
 * closed, or objects spawned and despawned directly, and the tests compare pointers to see whether
 * an instance was reused, replaced or left alone. Runtime ticks follow the calls that might
 * destroy something, so that a deferred destruction would have taken place before the check.
 */
#include "ui/stack/UIPool.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "tests/ui/stack/StackFixture.h"

namespace StackTest {
namespace {

using Engine::GameObject;

class UIPoolTest : public StackFixture {};

TEST_F(UIPoolTest, AClosedScreenWaitsHiddenAndIsReusedOldestFirst) {
  auto first = menu->Overlay({"UI/dlg"}, {});
  auto second = menu->Overlay({"UI/dlg"}, {});
  GameObject* a = first->Items()[0].Instance();
  GameObject* b = second->Items()[0].Instance();
  // The stack closes from the top, so b goes back to the pool first and a second. The two overlays
  // below then get b and a, in that order.
  menu->Back(false);
  menu->Back(false);
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_EQ(b->transform()->Parent(), menu->transform());
  notices.clear();
  auto again = menu->Overlay({"UI/dlg"}, {});
  EXPECT_EQ(again->Items()[0].Instance(), b);  // returned first
  EXPECT_TRUE(b->ActiveInHierarchy());
  // A reused screen gets Spawned again on each use, while Awake ran once, when the object was
  // made.
  EXPECT_EQ(Take(), (Notices{"dlg:Spawned", "created:1:active", "dlg:Show"}));
  EXPECT_EQ(b->GetComponent<Screen>()->awakened, 1);  // not made anew
  EXPECT_EQ(menu->Overlay({"UI/dlg"}, {})->Items()[0].Instance(), a);
}

TEST_F(UIPoolTest, AWaitingInstanceDestroyedMeanwhileIsSkippedWithAnError) {
  menu->Overlay({"UI/dlg"}, {});
  menu->Back(false);
  // Found by name directly under the menu, where closed instances are parked.
  GameObject* waiting = menu->transform()->Find("dlg")->gameObject();
  Engine::Object::DestroyImmediate(waiting);
  Engine::LogCapture log;
  auto group = menu->Overlay({"UI/dlg"}, {});
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "生成物体:dlg时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
  // The dead entry does not make the open fail. A new instance is built from the template, with
  // its label set as usual.
  ASSERT_NE(group->Items()[0].Instance(), nullptr);
  EXPECT_EQ(group->Items()[0].Instance()->GetComponent<Screen>()->label, "dlg");
}

TEST_F(UIPoolTest, ReturningWhatThePoolNeverGaveIsIgnored) {
  GameObject* stranger = GameObject::Create("stranger");
  stranger->AddComponent<Screen>()->label = "stranger";
  // Neither a foreign object nor null is touched: no Despawn notice is sent, and the stranger is
  // still active after the tick.
  menu->Despawn(stranger, true);
  menu->Despawn(nullptr, true);
  Engine::Runtime::Tick(0.1f);
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(stranger->ActiveSelf());
}

TEST_F(UIPoolTest, SpawnByNameStaysOutOfThePages) {
  GameObject* tip = menu->Spawn("UI/dlg");
  EXPECT_EQ(tip->transform()->Parent(), menu->transform());
  EXPECT_TRUE(menu->Pages.empty());
  // A direct spawn sends Spawned and nothing more. There is no group, so no "created" and no Show.
  EXPECT_EQ(Take(), (Notices{"dlg:Spawned"}));
  EXPECT_THROW(menu->Spawn("UI/none"), OriUI::UIStackError);
}

TEST_F(UIPoolTest, CleanForgetsEveryInstanceAndDestroysThemWhenAsked) {
  auto group = menu->Overlay({"UI/dlg"}, {});
  // Engine::Ref tests false once its object is destroyed, so it can be checked after a tick where
  // a raw pointer would dangle.
  Engine::Ref<GameObject> open = group->Items()[0].Instance();
  menu->Clean(false);
  Engine::Runtime::Tick(0.1f);
  EXPECT_TRUE(open);
  // After Clean(false) the pool no longer knows this instance, so returning it is ignored just as
  // for a stranger, and the object lives on.
  menu->Despawn(open.Get(), true);  // no longer the pool's
  Engine::Runtime::Tick(0.1f);
  EXPECT_TRUE(open);
  GameObject* tip = menu->Spawn("UI/dlg");
  Engine::Ref<GameObject> kept = tip;
  // The tip was spawned after the first Clean, so the pool does know it, and passing true destroys
  // it although it was never returned.
  menu->Clean(true);
  Engine::Runtime::Tick(0.1f);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace StackTest
