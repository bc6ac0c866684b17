/*
 * Builds small object trees and checks activity, layers, component lookups, type names,
 * destruction, references and the names in log lines. The base fixture resets the engine around
 * each test, so object counts start from nothing, and Frames lets deferred work such as Destroy
 * finish. The component types are empty; two of them share an interface, so lookups can be tried
 * by class and by interface.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "tests/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Not a Component itself, so a lookup by this type has to find components that also implement it.
struct IClickable {
  virtual ~IClickable() = default;
};

struct Plain : Component {};
struct Clicky : Component, IClickable {};
struct OtherClicky : Component, IClickable {};

class GameObjectTest : public EngineTest {};

// The order of calls sets the order of siblings, on which the depth-first test relies.
GameObject* Child(const char* name, GameObject* parent) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetParent(parent->transform(), false);
  return o;
}

}  // namespace

namespace Outer::Inner {
// Declared outside the unnamed namespace, so its type name consists of named parts only.
struct Named : Engine::Component {};
}  // namespace Outer::Inner

TEST_F(GameObjectTest, ActiveInHierarchyFollowsAncestors) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = Child("mid", root);
  GameObject* leaf = Child("leaf", mid);
  root->SetActive(false);
  // An object's own flag does not change when an ancestor is switched off; only the combined state
  // does.
  EXPECT_TRUE(leaf->ActiveSelf());
  EXPECT_FALSE(leaf->ActiveInHierarchy());
  root->SetActive(true);
  mid->SetActive(false);
  EXPECT_TRUE(root->ActiveInHierarchy());
  EXPECT_FALSE(leaf->ActiveInHierarchy());
}

TEST_F(GameObjectTest, LayerOutsideZeroTo31IsRefused) {
  GameObject* o = GameObject::Create("o");
  o->SetLayer(31);
  // Capturing starts after the valid layer 31, so the two errors come from 32 and -1, and the
  // layer stays as it was.
  LogCapture log;
  o->SetLayer(32);
  o->SetLayer(-1);
  EXPECT_EQ(o->Layer(), 31);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(GameObjectTest, ComponentLookupsFollowOrder) {
  GameObject* root = GameObject::Create("root");
  auto* first = root->AddComponent<Clicky>();
  root->AddComponent<Plain>();
  auto* second = root->AddComponent<OtherClicky>();
  // A lookup by interface returns the component added first.
  EXPECT_EQ(root->GetComponent<IClickable>(), static_cast<IClickable*>(first));
  EXPECT_EQ(root->GetComponents<IClickable>(), (std::vector<IClickable*>{first, second}));
  EXPECT_EQ(root->GetComponent<Transform>(), root->transform());
  // The Transform that comes with the object, plus the three added here.
  EXPECT_EQ(root->GetComponents<Component>().size(), 4u);
  // Asking a component searches the object it sits on.
  EXPECT_EQ(first->GetComponent<Plain>(), root->GetComponent<Plain>());
}

TEST_F(GameObjectTest, InChildrenIsDepthFirstOwnFirstAndSkipsInactive) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = Child("a", root);
  GameObject* a1 = Child("a1", a);
  GameObject* b = Child("b", root);
  // Added in the order root, b, a1, a, so the expected root, a, a1, b can come from the tree alone
  // and not from the order of adding.
  auto* onRoot = root->AddComponent<Clicky>();
  auto* onB = b->AddComponent<Clicky>();
  auto* onA1 = a1->AddComponent<Clicky>();
  auto* onA = a->AddComponent<Clicky>();
  EXPECT_EQ(root->GetComponentsInChildren<Clicky>(), (std::vector<Clicky*>{onRoot, onA, onA1, onB}));
  a->SetActive(false);
  // Switching a off hides a1 as well, though a1's own flag is still on.
  EXPECT_EQ(root->GetComponentsInChildren<Clicky>(), (std::vector<Clicky*>{onRoot, onB}));
  EXPECT_EQ(root->GetComponentsInChildren<Clicky>(true).size(), 4u);
  // The object asked is no exception: a1 is inactive through its parent, so even its own component
  // is skipped unless inactive ones are asked for.
  EXPECT_EQ(a1->GetComponentInChildren<Clicky>(), nullptr);
  EXPECT_EQ(a1->GetComponentInChildren<Clicky>(true), onA1);
}

TEST_F(GameObjectTest, InParentIsSelfFirstThenAncestors) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = Child("mid", root);
  GameObject* leaf = Child("leaf", mid);
  auto* onRoot = root->AddComponent<Clicky>();
  EXPECT_EQ(leaf->GetComponentInParent<Clicky>(), onRoot);
  auto* onLeaf = leaf->AddComponent<Clicky>();
  // A component on the object itself goes before one on an ancestor, even when added later.
  EXPECT_EQ(leaf->GetComponentInParent<Clicky>(), onLeaf);
  EXPECT_EQ(leaf->GetComponentsInParent<Clicky>(), (std::vector<Clicky*>{onLeaf, onRoot}));
}

TEST_F(GameObjectTest, TypeNameCarriesNamespaces) {
  GameObject* o = GameObject::Create("o");
  EXPECT_EQ(o->AddComponent<Outer::Inner::Named>()->TypeName(), "Outer.Inner.Named");
  EXPECT_EQ(o->transform()->TypeName(), "Engine.Transform");
  EXPECT_TRUE(o->transform()->Is<Component>());
  EXPECT_FALSE(o->transform()->Is<Plain>());
}

TEST_F(GameObjectTest, RefsReadNoneOnceTheTargetIsDestroyed) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = Child("child", root);
  Ref<GameObject> rootRef(root);
  Ref<GameObject> childRef(child);
  Ref<Clicky> comp(child->AddComponent<Clicky>());
  // A reference held by interface has to go empty with its component too.
  Ref<IClickable> asInterface(child->GetComponent<IClickable>());
  Ref<Transform> childTransform(child->transform());

  Object::Destroy(root);
  EXPECT_TRUE(rootRef && childRef && comp && asInterface);  // deferred to the end of the frame
  EXPECT_TRUE(root->IsDestroyPending());
  // One frame carries out the destruction, which takes the child and the components of both along
  // with the root.
  Frames(1);
  EXPECT_FALSE(rootRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(asInterface);
  EXPECT_FALSE(childTransform);
  EXPECT_EQ(comp.Get(), nullptr);
  EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(GameObjectTest, DestroyImmediateOfAComponentKeepsTheObject) {
  GameObject* o = GameObject::Create("o");
  Ref<Plain> plain(o->AddComponent<Plain>());
  // Takes effect at once, so no frame is needed before the checks.
  Object::DestroyImmediate(plain.Get());
  EXPECT_FALSE(plain);
  EXPECT_EQ(o->GetComponent<Plain>(), nullptr);
  LogCapture log;
  // An object cannot lose its Transform: the call logs an error and leaves it in place.
  Object::DestroyImmediate(o->transform());
  EXPECT_NE(o->transform(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(GameObjectTest, RefUpcastsAndDowncasts) {
  GameObject* o = GameObject::Create("o");
  Ref<Clicky> clicky(o->AddComponent<Clicky>());
  Ref<Component> asComponent = clicky;
  // Going to a base type is implicit, while going back needs As, which gives an empty reference
  // when the object is of another type.
  EXPECT_EQ(asComponent.As<Clicky>(), clicky);
  EXPECT_FALSE(asComponent.As<Plain>());
  EXPECT_TRUE(Ref<Clicky>() == nullptr);
}

TEST_F(GameObjectTest, LogLinesNameTheirContextObject) {
  GameObject* o = GameObject::Create("Board");
  LogCapture log;
  // A component as context is logged under the name of its object; a null context is accepted and
  // leaves the name empty.
  Log::Warning("odd", o->transform());
  Log::Info("plain", static_cast<const Object*>(nullptr));
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].context, "Board");
  EXPECT_EQ(log.Entries()[1].context, "");
}
