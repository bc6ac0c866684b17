/*
 * Checks a camera's viewport, its conversions between world, screen and viewport points, and the
 * choice of the main camera. The expected pixels rest on the fixture's 1280 by 720 screen.
 * MakeCamera builds a fresh object for each camera, and its changes to position, projection or
 * flags are read back through the camera's own methods.
 */
#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include "engine/Quaternion.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class CameraTest : public UiTest {
 protected:
  Camera* MakeCamera(Vector3 at, bool orthographic = true) {
    auto* object = GameObject::Create("camera");
    object->transform()->SetPosition(at);
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = orthographic;
    return camera;
  }
};

TEST_F(CameraTest, PixelRectAndAspectFollowTheViewportAndScreen) {
  Camera* camera = MakeCamera({0, 0, -10});
  camera->rect = {0.25f, 0.5f, 0.5f, 0.5f};
  EXPECT_EQ(camera->PixelRect(), Rect(320, 360, 640, 360));
  EXPECT_FLOAT_EQ(camera->Aspect(), 640.0f / 360.0f);
  camera->SetAspect(1);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1);
  camera->ResetAspect();
  Screen::SetResolution(800, 800);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1);
}

TEST_F(CameraTest, ConversionsRoundTrip) {
  for (bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    Camera* camera = MakeCamera({3, -2, -10}, orthographic);
    camera->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    for (Vector3 world : {Vector3(0, 0, 0), Vector3(4, 1, 5), Vector3(-2, 3, 1)}) {
      // The screen point's z carries the distance from the camera, which is what lets the way back
      // recover the full world point, in perspective too.
      const Vector3 screen = camera->WorldToScreenPoint(world);
      ExpectNear(camera->ScreenToWorldPoint(screen), world);
      const Vector3 viewport = camera->ScreenToViewportPoint(screen);
      ExpectNear(camera->ViewportToWorldPoint(viewport), world);
      ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
    }
    Object::DestroyImmediate(camera->gameObject());
  }
}

TEST_F(CameraTest, WorldToScreenKnownPoints) {
  Camera* camera = MakeCamera({0, 0, -10});
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {640, 360, 10});
  // The view reaches 5 units above its middle, so y = 5 lands on the top edge, 720. The z of 10 is
  // the distance from -10 to 0.
  ExpectNear(camera->WorldToScreenPoint({0, 5, 0}), {640, 720, 10});
  camera->orthographic = false;
  camera->fieldOfView = 90;
  ExpectNear(camera->WorldToScreenPoint({0, 10, 0}), {640, 720, 10});
  // At 90 degrees the half height equals the distance: 10 / 20 of 360 pixels is 180 above the
  // middle, hence 540.
  ExpectNear(camera->WorldToScreenPoint({0, 10, 10}), {640, 540, 20});  // farther appears smaller
  ExpectNear(camera->ViewportToWorldPoint({0, 0, 1}), {-16.0f / 9, -1, -9});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* plain = MakeCamera({0, 0, 0});
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* main = MakeCamera({0, 0, 0});
  main->isMainCamera = true;
  EXPECT_EQ(Camera::Main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  main->SetEnabled(true);
  plain->isMainCamera = true;
  // Both are marked now, and plain wins because it was created first.
  EXPECT_EQ(Camera::Main(), plain);
  Object::DestroyImmediate(plain->gameObject());
  EXPECT_EQ(Camera::Main(), main);
}

}  // namespace
}  // namespace Engine
