#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Mesh.h"
#include "tests/ui/effects/EffectsFixture.h"
#include "ui/effects/DarkHole.h"
#include "ui/effects/QuadMask.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

class ScreenMaskTest : public EffectsTest {
 protected:
  // A 1280 x 720 camera at the origin looking along +z, 10 units high.
  Engine::Camera* MakeCamera(bool orthographic = true) {
    auto* camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 5;
    return camera;
  }

  // Where a mask's vertex lies on the screen, in pixels.
  static Vector2 OnScreen(const Engine::Camera& camera, const Engine::Transform& mask, Vector3 local) {
    return Vector2(camera.WorldToScreenPoint(mask.TransformPoint(local)));
  }
};

TEST_F(ScreenMaskTest, QuadMaskStartsAsAHoleOverTheWholeView) {
  auto* camera = MakeCamera();
  auto* object = Engine::GameObject::Create("mask");
  object->transform()->SetParent(camera->transform(), false);
  auto* mask = object->AddComponent<OriPlugin::QuadMask>();
  mask->Camera = camera;
  Frames(1);
  ASSERT_NE(mask->mesh, nullptr);
  EXPECT_EQ(mask->mesh->vertices.size(), 8u);
  EXPECT_EQ(mask->mesh->triangles.size(), 24u);
  ExpectNear(object->transform()->LocalPosition(), {0, 0, camera->nearClipPlane});
  ExpectNear(mask->cornerScreen, {1280.0f / 720 * 10, 10});
  EXPECT_NEAR(mask->screenRate, 72, 1e-3f);
  const Vector2 corners[4] = {{0, 0}, {0, 720}, {1280, 720}, {1280, 0}};
  for (int i = 0; i < 8; ++i) ExpectNear(OnScreen(*camera, *object->transform(), mask->mesh->vertices[i]), corners[i % 4], 0.05f);
  EXPECT_EQ(object->GetComponent<Engine::MeshFilter>()->mesh, mask->mesh);
}

TEST_F(ScreenMaskTest, QuadMaskHolesArePlacedInScreenPixels) {
  for (bool orthographic : {true, false}) {
    Engine::Runtime::Reset();
    auto* camera = MakeCamera(orthographic);
    auto* object = Engine::GameObject::Create("mask");
    object->transform()->SetParent(camera->transform(), false);
    auto* mask = object->AddComponent<OriPlugin::QuadMask>();
    mask->Camera = camera;
    Frames(1);

    mask->SetByWorld({0, 0, 10}, {100, 100});  // the view's centre
    const Vector2 hole[4] = {{590, 310}, {590, 410}, {690, 410}, {690, 310}};
    for (int i = 0; i < 4; ++i)
      ExpectNear(OnScreen(*camera, *object->transform(), mask->mesh->vertices[4 + i]), hole[i], 0.05f);

    mask->Set({100, 50, 200, 120});
    ExpectNear(OnScreen(*camera, *object->transform(), mask->mesh->vertices[4]), {100, 50}, 0.05f);
    ExpectNear(OnScreen(*camera, *object->transform(), mask->mesh->vertices[6]), {300, 170}, 0.05f);
    ExpectNear(OnScreen(*camera, *object->transform(), mask->mesh->vertices[0]), {0, 0}, 0.05f);  // the outer edge stays
  }
}

TEST_F(ScreenMaskTest, GetWorldCornersTurnsWithTheCameraAndIntoALocalSpace) {
  auto* camera = MakeCamera();
  camera->transform()->SetPosition({10, 0, 0});
  camera->transform()->SetEulerAngles({0, 0, 90});
  const auto& corners = OriPlugin::QuadMask::GetWorldCorners(*camera, 2, nullptr);
  const float q = 1280.0f / 720 * 5;
  ExpectNear(corners[0], {10 + 5, -q, 2});  // lower left, turned a quarter
  ExpectNear(corners[2], {10 - 5, q, 2});

  auto* frame = Engine::GameObject::Create("frame")->transform();
  frame->SetPosition({10, 0, 0});
  const auto& local = OriPlugin::QuadMask::GetWorldCorners(*camera, 2, frame);
  ExpectNear(local[0], {5, -q, 2});
}

TEST_F(ScreenMaskTest, QuadMaskWithoutACameraIsLoggedAndUnusable) {
  Engine::LogCapture log;
  auto* mask = Engine::GameObject::Create("mask")->AddComponent<OriPlugin::QuadMask>();
  Frames(1);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "camera not found"));
  mask->Set({0, 0, 10, 10});
  EXPECT_EQ(mask->mesh, nullptr);
}

class DarkHoleTest : public ScreenMaskTest {
 protected:
  void SetUp() override {
    ScreenMaskTest::SetUp();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  }

  // The guides' mask from its template, under a camera scaled by its rig.
  Game::DarkHole* MakeHole(Engine::Camera* camera) {
    auto tpl = Engine::Template::Load("UI/DarkHole");
    EXPECT_NE(tpl, nullptr);
    auto* object = tpl->Instantiate(camera ? camera->transform() : nullptr);
    auto* hole = object->GetComponent<Game::DarkHole>();
    hole->cam = camera;
    return hole;
  }
};

TEST_F(DarkHoleTest, CoversTheViewAtAlphaAndCutsTheHoleIntoBothHoleRings) {
  auto* rig = Engine::GameObject::Create("rig")->transform();
  rig->SetLocalScale({2, 2, 2});
  auto* camera = MakeCamera();
  camera->transform()->SetParent(rig, false);
  auto* hole = MakeHole(camera);
  Frames(1);
  EXPECT_EQ(Game::DarkHole::ins.Get(), hole);
  const Engine::Transform& t = *hole->transform();
  ExpectNear(t.LossyScale(), {1, 1, 1});
  ExpectNear(t.LocalPosition(), {0, 0, camera->nearClipPlane + 1});
  for (const Engine::Color& c : hole->mesh->colors) EXPECT_FLOAT_EQ(c.a, 0.6f);

  const auto& v = hole->mesh->vertices;
  ExpectNear(OnScreen(*camera, t, v[0]), {1280, 720}, 0.05f);  // upper right
  ExpectNear(OnScreen(*camera, t, v[1]), {0, 720}, 0.05f);     // upper left
  ExpectNear(OnScreen(*camera, t, v[2]), {1280, 0}, 0.05f);    // lower right
  ExpectNear(OnScreen(*camera, t, v[3]), {0, 0}, 0.05f);       // lower left

  hole->Alpha = 0.3f;
  hole->Set({100, 200, 300, 100});
  const Vector2 corners[4] = {{400, 300}, {100, 300}, {100, 200}, {400, 200}};  // upper right, upper left, lower left, lower right
  for (int i = 0; i < 4; ++i) {
    ExpectNear(OnScreen(*camera, t, v[4 + i]), corners[i], 0.05f);
    ExpectNear(OnScreen(*camera, t, v[8 + i]), corners[i], 0.05f);
  }
  for (const Engine::Color& c : hole->mesh->colors) EXPECT_FLOAT_EQ(c.a, 0.3f) << "every Set colours the mask again";
}

TEST_F(DarkHoleTest, SetByWorldCentresTheHoleOnThePoint) {
  auto* camera = MakeCamera(false);
  auto* hole = MakeHole(camera);
  Frames(1);
  hole->SetByWorld(camera->ScreenToWorldPoint({320, 180, 8}), {64, 32});
  ExpectNear(OnScreen(*camera, *hole->transform(), hole->mesh->vertices[6]), {288, 164}, 0.05f);
  ExpectNear(OnScreen(*camera, *hole->transform(), hole->mesh->vertices[4]), {352, 196}, 0.05f);
}

TEST_F(DarkHoleTest, WithoutACameraItLogsAndChangesNothing) {
  Engine::LogCapture log;
  auto* hole = MakeHole(nullptr);
  const auto before = hole->GetComponent<Engine::MeshFilter>()->mesh->vertices;
  Frames(1);
  hole->Set({0, 0, 10, 10});
  hole->SetByWorld({0, 0, 5}, {10, 10});
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "camera is null ,darkhole will be disable!"));
  EXPECT_EQ(hole->GetComponent<Engine::MeshFilter>()->mesh->vertices, before);
}

}  // namespace
