/*
 * Checks the helpers that change single parts of a transform, search a hierarchy, create or
 * destroy children and project a position to the screen. Parents with an offset or a scale are
 * used so that world and local results differ and a mix-up of the two would show. The searches
 * depend on the order in which children are attached, so the order of the Make calls is part of
 * those tests.
 */
#include "ui/util/TransformExtensionMethods.h"

#include "engine/ui/Camera.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Transform;
using Engine::Vector3;
using OriUI::TransformExtensionMethods;

class TransformExtensionMethodsTest : public UiTest {
 protected:
  // Passing false keeps the child's local values, so a new object sits at local zero under its
  // parent wherever that parent is.
  static Transform* Make(const std::string& name, Transform* parent = nullptr) {
    auto* t = Engine::GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    return t;
  }
};

TEST_F(TransformExtensionMethodsTest, SingleComponentSettersKeepTheOthers) {
  auto* parent = Make("parent");
  parent->SetLocalPosition({10, 0, 0});
  auto* t = Make("t", parent);
  t->SetLocalPosition({1, 2, 3});
  // This setter works in world space: with the parent at x 10, a world x of 20 becomes a local x
  // of 10.
  TransformExtensionMethods::SetPositionX(*t, 20);
  ExpectNear(t->LocalPosition(), {10, 2, 3});
  TransformExtensionMethods::SetLocalPositionZ(*t, 7);
  ExpectNear(t->LocalPosition(), {10, 2, 7});
  TransformExtensionMethods::SetLocalScaleY(*t, 4);
  ExpectNear(t->LocalScale(), {1, 4, 1});
  TransformExtensionMethods::SetUniformLocalScale(*t, 2);
  ExpectNear(t->LocalScale(), {2, 2, 2});
  TransformExtensionMethods::SetEulerAngleZ(*t, 90);
  EXPECT_NEAR(t->EulerAngles().z, 90, 1e-3);
  // The z of 90 set just before must survive this call, since only the x angle is replaced.
  TransformExtensionMethods::SetLocalEulerAngleX(*t, 30);
  EXPECT_NEAR(t->LocalEulerAngles().x, 30, 1e-3);
  EXPECT_NEAR(t->LocalEulerAngles().z, 90, 1e-3);
  TransformExtensionMethods::ResetLocal(*t);
  ExpectNear(t->LocalPosition(), {0, 0, 0});
  ExpectNear(t->LocalScale(), {1, 1, 1});
  ExpectNear(t->LocalEulerAngles(), {0, 0, 0});
}

TEST_F(TransformExtensionMethodsTest, CounteractLocalScaleUndoesTheParentsScale) {
  auto* a = Make("a");
  a->SetLocalScale({2, 2, 2});
  auto* b = Make("b", a);
  b->SetLocalScale({0.5f, 1, 4});
  auto* c = Make("c", b);
  // The scales above c multiply to {2 * 0.5, 2 * 1, 2 * 4} = {1, 2, 8}. Its local scale becomes
  // the inverse, {1, 0.5, 0.125}, so that the total comes out as 1 on each axis.
  ExpectNear(TransformExtensionMethods::CounteractLocalScale(*c), {1, 0.5f, 0.125f});
  ExpectNear(c->LocalScale(), {1, 0.5f, 0.125f});
  ExpectNear(c->LossyScale(), {1, 1, 1});
}

TEST_F(TransformExtensionMethodsTest, FindInAllChildWalksActiveObjectsDepthFirst) {
  auto* root = Make("Panel");
  auto* list = Make("List", root);
  auto* deep = Make("ItemTitle", list);
  auto* hidden = Make("HiddenTitle", root);
  // Comes before the visible Title in depth-first order, so the exact search would return this one
  // if it entered inactive objects.
  Make("Title", hidden);
  hidden->gameObject()->SetActive(false);
  auto* later = Make("Title", root);
  // The search begins with the object itself, not with its children.
  EXPECT_EQ(TransformExtensionMethods::FindInAllChild(*root, "Panel"), root);
  EXPECT_EQ(TransformExtensionMethods::FindInAllChild(*root, "Title"), later);
  EXPECT_EQ(TransformExtensionMethods::FindInAllChild(*root, "title"), nullptr);
  // The fuzzy search accepts a name that merely contains the text, so ItemTitle, deeper but in an
  // earlier branch, is met before the exact Title.
  EXPECT_EQ(TransformExtensionMethods::FindInAllChildFuzzy(*root, "Title"), deep);
  EXPECT_EQ(TransformExtensionMethods::FindInAllChildFuzzy(*root, "Hidden"), nullptr);
}

TEST_F(TransformExtensionMethodsTest, FindOrCreateMakesAResetChildOnceAndThenFindsIt) {
  auto* root = Make("root");
  // Root is moved and scaled so that the checks below prove the new child is reset in local space
  // and did not keep a world placement.
  root->SetLocalPosition({5, 5, 0});
  root->SetLocalScale({2, 2, 2});
  Transform* made = TransformExtensionMethods::FindOrCreate(*root, "Slot");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), root);
  EXPECT_EQ(made->gameObject()->Name(), "Slot");
  ExpectNear(made->LocalPosition(), {0, 0, 0});
  ExpectNear(made->LocalScale(), {1, 1, 1});
  // A second call with the same name returns the existing child, so repeated calls do not pile up
  // objects.
  EXPECT_EQ(TransformExtensionMethods::FindOrCreate(*root, "Slot"), made);
  EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(TransformExtensionMethodsTest, DestroyAllChildrenTakesEffectAtTheEndOfTheFrame) {
  auto* root = Make("root");
  Make("a", root);
  Make("b", root);
  TransformExtensionMethods::DestroyAllChildren(*root);
  // The children are only marked for destruction here. Code that runs later in the same frame
  // still sees both of them.
  EXPECT_EQ(root->ChildCount(), 2);
  Engine::Runtime::Tick(0.1f);
  EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(TransformExtensionMethodsTest, ScreenPositionsThroughTheMainCamera) {
  auto* cameraObject = Engine::GameObject::Create("Main Camera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  // The helpers take no camera argument; this flag is how they come to use this one.
  camera->isMainCamera = true;
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* t = Make("t");
  // The object lies at the origin, straight ahead of the camera, so it projects to the middle of
  // the screen: 640 and 360 are half of 1280 by 720. The rate is the same point as a share of the
  // screen size, 0.5 on both axes.
  const auto center = TransformExtensionMethods::ScreenPos(*t);
  EXPECT_NEAR(center.x, 640, 1e-2);
  EXPECT_NEAR(center.y, 360, 1e-2);
  const auto rate = TransformExtensionMethods::ScreenPosRate(*t);
  EXPECT_NEAR(rate.x, 0.5, 1e-4);
  EXPECT_NEAR(rate.y, 0.5, 1e-4);
}

}  // namespace
