/*
 * Checks how transforms combine placement down a hierarchy, change parents, list and find
 * children, refuse cycles and give way to a derived transform type. Most tests build small trees
 * with Make, change one transform, then read the result back from its parent, children or world
 * placement. Positions that go through scale or rotation are compared with a tolerance, since they
 * are computed in floats.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/engine/EngineFixture.h"

using namespace Engine;

namespace {

class TransformTest : public EngineTest {};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// A stand-in for the UI's rectangle transform.
struct BoxTransform : Transform {
  Vector2 size;
  int parentChanges = 0;
  void OnTransformParentChanged() override { ++parentChanges; }
};

Transform* Make(const char* name, Transform* parent = nullptr) {
  Transform* t = GameObject::Create(name)->transform();
  // Passing false keeps the local values, so a child made under a scaled or turned parent takes on
  // that parent's placement.
  if (parent) t->SetParent(parent, false);
  return t;
}

}  // namespace

TEST_F(TransformTest, WorldPlacementComposesParents) {
  Transform* parent = Make("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  parent->SetLocalScale({2, 2, 2});
  Transform* child = Make("child", parent);
  child->SetLocalPosition({1, 0, 0});
  // The parent scales first, then turns, then moves: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0),
  // then (10, 2, 0).
  ExpectNear(child->Position(), {10, 2, 0});
  ExpectNear(child->EulerAngles(), {0, 0, 90}, 1e-2f);
  ExpectNear(child->LossyScale(), {2, 2, 2});
  ExpectNear(parent->TransformPoint({1, 1, 0}), {8, 2, 0});
  ExpectNear(parent->InverseTransformPoint({8, 2, 0}), {1, 1, 0});
  // Setting a world position runs the parent's steps backwards: (-10, 0, 0) from the parent,
  // turned back to (0, 10, 0), halved to (0, 5, 0).
  child->SetPosition({0, 0, 0});
  ExpectNear(child->LocalPosition(), {0, 5, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
  Transform* parent = Make("parent");
  parent->SetLocalPosition({5, 5, 0});
  parent->SetLocalScale({2, 1, 1});
  Transform* a = Make("a");
  a->SetLocalPosition({7, 5, 0});
  // Keeping the world placement rewrites the local one: the offset of 2 divided by the parent's x
  // scale of 2 gives 1.
  a->SetParent(parent, true);
  ExpectNear(a->Position(), {7, 5, 0});
  ExpectNear(a->LocalPosition(), {1, 0, 0});
  ExpectNear(a->LossyScale(), {1, 1, 1});
  Transform* b = Make("b");
  b->SetLocalPosition({1, 0, 0});
  // With the local values kept, the world x becomes 5 + 2 * 1 = 7.
  b->SetParent(parent, false);
  ExpectNear(b->LocalPosition(), {1, 0, 0});
  ExpectNear(b->Position(), {7, 5, 0});
  b->SetParent(nullptr, true);
  ExpectNear(b->LocalPosition(), {7, 5, 0});
}

TEST_F(TransformTest, ChildrenByIndexPathAndSiblingOrder) {
  Transform* root = Make("root");
  Transform* a = Make("a", root);
  Transform* b = Make("b", root);
  Transform* inner = Make("inner", b);
  EXPECT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(root->GetChild(1), b);
  EXPECT_EQ(root->GetChild(2), nullptr);
  EXPECT_EQ(root->Find("b/inner"), inner);
  EXPECT_EQ(root->Find("a"), a);
  EXPECT_EQ(root->Find("b/missing"), nullptr);
  EXPECT_EQ(root->Find(""), nullptr);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  EXPECT_EQ(inner->Root(), root);
  EXPECT_TRUE(inner->IsChildOf(root));
}

TEST_F(TransformTest, ParentInsideOwnSubtreeIsRefused) {
  Transform* root = Make("root");
  Transform* child = Make("child", root);
  // The capture must be in place before the two refused calls, as each has to leave one error in
  // it.
  LogCapture log;
  root->SetParent(child);
  root->SetParent(root);
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_EQ(child->Parent(), root);
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(TransformTest, DerivedTransformFromCreationOrBySwitching) {
  GameObject* box = GameObject::Create<BoxTransform>("box");
  EXPECT_NE(dynamic_cast<BoxTransform*>(box->transform()), nullptr);

  Transform* parent = Make("parent");
  GameObject* plain = GameObject::Create("plain");
  plain->transform()->SetParent(parent, false);
  plain->transform()->SetLocalPosition({3, 4, 0});
  Transform* kid = Make("kid", plain->transform());
  Ref<Transform> old(plain->transform());

  // A second transform type replaces the first one: the weak reference to the old goes empty,
  // while parent, child and local position carry over to the new.
  auto* switched = plain->AddComponent<BoxTransform>();
  EXPECT_FALSE(old);
  EXPECT_EQ(plain->transform(), switched);
  EXPECT_EQ(plain->GetComponents<Transform>().size(), 1u);
  EXPECT_EQ(switched->Parent(), parent);
  EXPECT_EQ(parent->GetChild(0), switched);
  EXPECT_EQ(kid->Parent(), switched);
  EXPECT_EQ(switched->LocalPosition(), Vector3(3, 4, 0));
  // The count covers the switch as well as this detach, so taking over the old parent must not add
  // a notification of its own.
  switched->SetParent(nullptr);
  EXPECT_EQ(switched->parentChanges, 1);
}
