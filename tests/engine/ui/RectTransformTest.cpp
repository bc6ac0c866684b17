/*
 * Checks the arithmetic that links anchors, pivot, offsets and size to a rectangle's own rect, its
 * local position and its world corners, then the way back from a screen point to a point in the
 * rectangle. The screen tests rely on the fixture's 1280 x 720 resolution, so (640, 360) is the
 * screen's centre.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/Quaternion.h"
#include "engine/ui/Camera.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class RectTransformTest : public UiTest {};

struct LayoutCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Rect rect;      // own rectangle around the pivot
  Vector2 local;  // local position in the parent (200 x 100, pivot in the middle)
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndLocalPosition) {
  // Size is the anchor span times the parent's size plus sizeDelta; the local position is the
  // anchor point plus the anchored position. The top bar gets 200 + 0 by 0 + 30, and its pivot
  // lands at 50 - 10 = 40 in y.
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {40, 30}, {-20, -15, 40, 30}, {10, 20}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {0, 0, 10, 10}, {-95, -45}},
      {"upper-right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}, {-10, -10, 10, 10}, {100, 50}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-100, -50, 200, 100}, {0, 0}},
      {"stretched with margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-90, -45, 180, 90}, {0, 0}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {-100, -30, 200, 30}, {0, 40}},
      {"left column", {0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {50, 0}, {0, -50, 50, 100}, {-92, 0}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
    RectTransform* rt = MakeRect("child", parent);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(rt->rect(), c.rect);
    ExpectNear(Vector2(rt->LocalPosition()), c.local);
    ExpectNear(rt->AnchoredPosition(), c.anchored);
  }
}

TEST_F(RectTransformTest, OffsetsAreTheCornersFromTheAnchors) {
  RectTransform* parent = MakeRect("parent", nullptr, {200, 100});
  RectTransform* rt = MakeRect("child", parent);
  rt->StretchOverParent();
  EXPECT_EQ(rt->OffsetMin(), Vector2(0, 0));
  EXPECT_EQ(rt->OffsetMax(), Vector2(0, 0));
  // The two offsets make sizeDelta (-20, -40), so the rect is 180 x 60. With a central pivot the
  // anchored position is the mean of the offsets, (10, -10).
  rt->SetOffsetMin({20, 10});
  rt->SetOffsetMax({0, -30});
  EXPECT_EQ(RectSize(rt->rect()), Vector2(180, 60));
  ExpectNear(rt->AnchoredPosition(), {10, -10});
  ExpectNear(rt->OffsetMin(), {20, 10});
  ExpectNear(rt->OffsetMax(), {0, -30});
  // The first argument picks the width. The anchors still stretch, so sizeDelta.x has to absorb
  // the parent's 200 to leave 50.
  rt->SetSizeWithCurrentAnchors(true, 50);
  EXPECT_EQ(rt->rect().width, 50);
}

TEST_F(RectTransformTest, ResizingAParentKeepsEveryAnchoredPositionBelowIt) {
  RectTransform* root = MakeRect("root", nullptr, {200, 100});
  RectTransform* panel = MakeRect("panel", root);
  panel->StretchOverParent();
  RectTransform* corner = MakeRect("corner", panel, {10, 10}, {5, 5});
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetAnchoredPosition({-5, -5});
  root->SetSizeDelta({400, 300});
  EXPECT_EQ(panel->rect(), Rect(-200, -150, 400, 300));
  ExpectNear(corner->AnchoredPosition(), {-5, -5});
  // The panel's top right is now (200, 150); the corner stays 5 inside it on both axes.
  ExpectNear(Vector2(corner->LocalPosition()), {195, 145});
}

TEST_F(RectTransformTest, WorldCornersFollowParentPlacement) {
  RectTransform* parent = MakeRect("parent", nullptr, {0, 0});
  parent->SetLocalPosition({100, 50, 0});
  parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  parent->SetLocalScale({2, 2, 2});
  RectTransform* rt = MakeRect("child", parent, {10, 20});
  // The lower left is (-5, -10) in the child. Scaling gives (-10, -20), the quarter turn (20,
  // -10), and the parent's position (120, 40).
  const auto corners = rt->GetWorldCorners();
  // Lower left, upper left, upper right, lower right of the rotated rectangle.
  ExpectNear(corners[0], {120, 40, 0});
  ExpectNear(corners[1], {80, 40, 0});
  ExpectNear(corners[2], {80, 60, 0});
  ExpectNear(corners[3], {120, 60, 0});
}

struct ScreenCase {
  const char* what;
  bool orthographic;
  Rect viewport;
  Vector2 screen;
  Vector2 local;
};

TEST_F(RectTransformTest, ScreenPointToLocalPointThroughACamera) {
  // A 1280 x 720 screen; the camera looks at the rectangle from 10 units.
  const ScreenCase cases[] = {
      {"orthographic centre", true, {0, 0, 1, 1}, {640, 360}, {0, 0}},
      {"orthographic corner", true, {0, 0, 1, 1}, {1280, 720}, {5 * 16.0f / 9, 5}},
      {"orthographic lower left", true, {0, 0, 1, 1}, {0, 0}, {-5 * 16.0f / 9, -5}},
      {"half-screen viewport", true, {0.5f, 0, 0.5f, 1}, {960, 360}, {0, 0}},
      {"half-screen viewport edge", true, {0.5f, 0, 0.5f, 1}, {1280, 720}, {5 * 640.0f / 720, 5}},
      {"perspective 90 degrees", false, {0, 0, 1, 1}, {1280, 360}, {10 * 16.0f / 9, 0}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* eye = GameObject::Create("camera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = c.orthographic;
    camera->fieldOfView = 90;
    camera->rect = c.viewport;
    RectTransform* rt = MakeRect("board", nullptr, {4, 4});
    Vector2 local;
    // The points may lie far outside the 4 x 4 board: the call finds where the view meets the
    // board's plane and does not test its edges.
    ASSERT_TRUE(rt->ScreenPointToLocalPointInRectangle(c.screen, camera, local));
    ExpectNear(local, c.local);
    Object::DestroyImmediate(eye);
    Object::DestroyImmediate(rt->gameObject());
  }
}

TEST_F(RectTransformTest, ScreenPointIntoAScaledMovedRectangle) {
  auto* eye = GameObject::Create("camera");
  eye->transform()->SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  RectTransform* rt = MakeRect("board", nullptr, {400, 400});
  rt->SetPosition({1, 1, 0});
  rt->SetLocalScale({0.01f, 0.01f, 1});
  Vector2 local;
  ASSERT_TRUE(rt->ScreenPointToLocalPointInRectangle({640, 360}, camera, local));
  // The centre ray hits world (0, 0), 1 unit left of and below the board's pivot; dividing by the
  // 0.01 scale gives -100. That division also magnifies rounding errors, so the tolerance is
  // wider.
  ExpectNear(local, {-100, -100}, 1e-2f);
  EXPECT_TRUE(rt->RectangleContainsScreenPoint({640, 360}, camera));
  EXPECT_FALSE(rt->RectangleContainsScreenPoint({0, 0}, camera));
}

TEST_F(RectTransformTest, WithoutACameraTheScreenPointIsAWorldPoint) {
  RectTransform* rt = MakeRect("overlay", nullptr, {1280, 720});
  rt->SetPosition({640, 360, 0});
  Vector2 local;
  ASSERT_TRUE(rt->ScreenPointToLocalPointInRectangle({100, 50}, nullptr, local));
  ExpectNear(local, {-540, -310});
}

TEST_F(RectTransformTest, AViewAlongThePlaneFindsNoPoint) {
  auto* eye = GameObject::Create("camera");
  // Turned by 90 degrees about y, the camera at the origin looks along the rectangle's own plane,
  // so the ray has no single crossing point.
  eye->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  auto* camera = eye->AddComponent<Camera>();
  RectTransform* rt = MakeRect("edge-on", nullptr);
  Vector2 local{7, 7};
  EXPECT_FALSE(rt->ScreenPointToLocalPointInRectangle({640, 360}, camera, local));
  EXPECT_FALSE(rt->RectangleContainsScreenPoint({640, 360}, camera));
}

}  // namespace
}  // namespace Engine
