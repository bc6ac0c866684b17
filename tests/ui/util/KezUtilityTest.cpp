/*
 * Checks the layer, angle, lerp, range and stopwatch helpers by direct calls, and the small
 * components by building objects and ticking the engine. The fixture swaps in a manual clock and
 * registers the component types, so that templates written as JSON can name them. Where a
 * component must find its settings or children ready when it wakes, it is added to an inactive
 * object that is switched on afterwards. Time scale, sleep timeout and data folders are
 * engine-wide state, so the tear-downs put them back.
 */
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/Application.h"
#include "engine/DataFolders.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Screen.h"
#include "engine/ui/StaticBatching.h"
#include "tests/engine/ResourcesTestSupport.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDir.h"
#include "ui/util/AutoDestroy.h"
#include "ui/util/CameraLayerCull.h"
#include "ui/util/CommonPlayerSetting.h"
#include "ui/util/DestroyOnCreate.h"
#include "ui/util/LayerUtility.h"
#include "ui/util/LoadTemplateOnCreate.h"
#include "ui/util/MathUtility.h"
#include "ui/util/RangeFloat.h"
#include "ui/util/ShowFPS.h"
#include "ui/util/StaticBatchThis.h"
#include "ui/util/StopWatchUtil.h"
#include "ui/util/UiUtilComponents.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace KezUtility;

// Looks at root objects only, so an instance placed under a parent does not count as found.
bool HasRoot(const std::string& name) {
  for (GameObject* root : Engine::World::RootObjects())
    if (root->Name() == name) return true;
  return false;
}

// Time reaches the tests by two routes: Frames passes the engine a fixed step per tick, while
// clock_ is moved by hand, as the stopwatch test does.
class KezUtilityTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    OriUI::RegisterUiUtilComponents();
  }
  // Undone here and not just in the tests, because TearDown also runs after a test that stopped
  // early. A time scale of 0 left behind would hold up whatever waits on game time.
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    Engine::Screen::SetSleepTimeout(Engine::Screen::SystemSetting);
    UiTest::TearDown();
  }
  static void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Engine::Runtime::Tick(dt);
  }

  std::shared_ptr<Engine::ManualClock> clock_;
};

// --- static helpers ---

TEST(LayerUtilityTest, MasksAndIndices) {
  struct Case {
    int32_t mask;
    int index;
  };
  // With several bits set the highest one decides: 6 is binary 110, bits 1 and 2, and gives 2;
  // 0x7fffffff has bits 0 to 30 and gives 30.
  const Case cases[] = {{1, 0}, {6, 2}, {0x40, 6}, {1 << 30, 30}, {0x7fffffff, 30}};
  for (const Case& c : cases) EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index) << c.mask;
  // Zero and the two negative masks yield -1 plus an error line, even -1 with all its bits set.
  // The capture is made anew on each pass, so one mask's error cannot satisfy the check for the
  // next.
  for (int32_t none : {0, INT32_MIN, -1}) {
    Engine::LogCapture log;
    EXPECT_EQ(LayerUtility::GetLayerIndex(none), -1) << none;
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "获取layermask的序号时出错"));
  }
  EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(5), 32);
  // The index wraps at 32: 33 becomes 1, and 1 shifted by 1 is 2. Index 31 lands on the sign bit
  // and gives the negative mask that GetLayerIndex answers with -1.
  EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(33), 2);
  EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(31), INT32_MIN);
}

TEST_F(KezUtilityTest, SetLayerKeepsTheLayerForAMaskThatNamesNone) {
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child");
  auto* grandchild = GameObject::Create("grandchild");
  child->transform()->SetParent(root->transform());
  grandchild->transform()->SetParent(child->transform());
  root->SetLayer(3);

  // Mask 0 resolves to no index, so the object keeps layer 3 and is not given -1. The recursive
  // form below keeps the same rule for the whole chain.
  LayerUtility::SetLayer(*root, 0);
  EXPECT_EQ(root->Layer(), 3);
  LayerUtility::SetLayerRecursion(*root, 1 << 8);
  for (GameObject* o : {root, child, grandchild}) EXPECT_EQ(o->Layer(), 8) << o->Name();
  LayerUtility::SetLayerRecursion(*root, 0);
  for (GameObject* o : {root, child, grandchild}) EXPECT_EQ(o->Layer(), 8) << o->Name();
  // The plain form touches just the object it is given: child goes to 4 while grandchild stays on
  // 8.
  LayerUtility::SetLayer(*child, 1 << 4);
  EXPECT_EQ(child->Layer(), 4);
  EXPECT_EQ(grandchild->Layer(), 8);
  // This form takes an index and not a mask, so 9 means layer 9. It works downwards from child,
  // which is why root still has 8.
  LayerUtility::SetLayerRecursionByIndex(*child, 9);
  EXPECT_EQ(root->Layer(), 8);
  EXPECT_EQ(grandchild->Layer(), 9);
}

TEST_F(KezUtilityTest, MoveTowardsAngleTakesTheShortArc) {
  // Each axis turns on its own and wraps at 360. From 350 to 10 the short way is up by 20, so a
  // step of 5 gives 355; from 10 to 350 it is down, giving 5; an axis already at its target stays.
  ExpectNear(MathUtility::MoveTowardsAngle({350, 10, 90}, {10, 350, 90}, 5), {355, 5, 90});
  // The y axis is 3 degrees from its target, less than the step of 5, so it lands on -3 without
  // overshooting.
  ExpectNear(MathUtility::MoveTowardsAngle({0, 0, 0}, {30, -3, 180}, 5), {5, -3, 5});
}

TEST_F(KezUtilityTest, UniformLerpReachesItsEndOnTheAccumulatedTimerAndStays) {
  // The caller owns the timer, and each call adds the current frame's delta to it, so one call per
  // frame is expected. After 0.5 s of 2 the share is 0.25, giving 2.5; at 2 s it is 1, giving 10.
  // The timer then runs on to 3 while the result stays at 10.
  float timer = 0;
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(MathUtility::UniformLerp(0.0f, 10.0f, timer, 2), 2.5f);
  Frames(1, 1.5f);
  EXPECT_FLOAT_EQ(MathUtility::UniformLerp(0.0f, 10.0f, timer, 2), 10);
  Frames(1, 1);
  EXPECT_FLOAT_EQ(MathUtility::UniformLerp(0.0f, 10.0f, timer, 2), 10);
  EXPECT_FLOAT_EQ(timer, 3);

  float vectorTimer = 0;
  // The last frame lasted 1 s, so a fresh timer goes straight to 1: a quarter of the way with a
  // duration of 4, and half of the 90 degrees with a duration of 2.
  ExpectNear(MathUtility::UniformLerp(Vector3{0, 0, 0}, Vector3{4, 8, -4}, vectorTimer, 4), {1, 2, -1});
  float rotationTimer = 0;
  const auto half = MathUtility::UniformLerp(Engine::Quaternion::Identity(), Engine::Quaternion::Euler({0, 0, 90}),
                                             rotationTimer, 2);
  EXPECT_NEAR(half.EulerAngles().z, 45, 0.1f);
}

TEST(RangeFloatTest, InsideIsHalfOpenAndRandomStaysWithin) {
  const RangeFloat range(2, 5);
  EXPECT_TRUE(range.InsideRange(2));
  EXPECT_TRUE(range.InsideRange(4.99f));
  EXPECT_FALSE(range.InsideRange(5));
  EXPECT_FALSE(range.InsideRange(1.99f));
  // Random is allowed to return the upper end, which InsideRange excludes, hence the check for at
  // most 5 and not below 5.
  for (int i = 0; i < 200; ++i) {
    const float r = range.Random();
    EXPECT_GE(r, 2);
    EXPECT_LE(r, 5);
  }
  EXPECT_FLOAT_EQ(RangeFloat().max, 1);
}

TEST_F(KezUtilityTest, StopwatchesLogTheirNameAndMilliseconds) {
  StopWatchUtil::Start("load");
  // A name stands for one running stopwatch. The second Start throws and leaves the first start
  // time alone, so 0.25 s later Stop still reports 250 ms.
  EXPECT_THROW(StopWatchUtil::Start("load"), std::invalid_argument);
  clock_->Advance(0.25);
  Engine::LogCapture log;
  StopWatchUtil::Stop("load");
  EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "load : 250"));
  EXPECT_FALSE(StopWatchUtil::IsRunning("load"));
  // Stop removes the name, so stopping it again finds nothing and throws.
  EXPECT_THROW(StopWatchUtil::Stop("load"), std::out_of_range);
}

// --- components ---

TEST_F(KezUtilityTest, AutoDestroyWaitsOnGameOrRealTime) {
  auto* game = GameObject::Create("game");
  game->AddComponent<AutoDestroy>()->delay = 1;
  auto* real = GameObject::Create("real");
  auto* realTimer = real->AddComponent<AutoDestroy>();
  realTimer->delay = 1;
  realTimer->ignoreTimeScale = true;
  // The Refs turn false once their objects are destroyed; the raw pointers could not be tested
  // after that.
  Engine::Ref<GameObject> gameRef(game), realRef(real);
  Engine::Time::SetTimeScale(0);
  // Six frames of 0.25 s make 1.5 s of real time, past the delay of 1, while game time stands
  // still at scale 0. The five frames after the scale returns to 1 add 1.25 s of game time, enough
  // for the other object.
  Frames(6, 0.25f);
  EXPECT_TRUE(gameRef) << "paused game time holds it";
  EXPECT_FALSE(realRef);
  Engine::Time::SetTimeScale(1);
  Frames(5, 0.25f);
  EXPECT_FALSE(gameRef);
}

TEST_F(KezUtilityTest, CameraLayerCullSetsScaledDistancesPerLayer) {
  auto* object = GameObject::Create("camera");
  auto* camera = object->AddComponent<Engine::Camera>();
  // Switched off first so that the component does not wake when added; LayerCull and Bias have to
  // be set before it applies them.
  object->SetActive(false);
  auto* cull = object->AddComponent<CameraLayerCull>();
  cull->LayerCull = {{3, 50}, {8, 20}, {3, 70}};
  CameraLayerCull::Bias = 0.5f;
  object->SetActive(true);
  Frames(1, 0.1f);
  // Bias is static and would carry over into other tests, so it is put back once the distances
  // have been worked out.
  CameraLayerCull::Bias = 1;
  // One slot per layer, each the entry's distance times Bias: 70 * 0.5 = 35 and 20 * 0.5 = 10.
  // Layers without an entry stay at 0.
  std::array<float, 32> expected{};
  expected[3] = 35;  // the later entry wins
  expected[8] = 10;
  EXPECT_EQ(camera->layerCullDistances, expected);
  EXPECT_EQ(CameraLayerCull::Ins(), cull);
}

TEST_F(KezUtilityTest, CommonPlayerSettingSetsFrameRateAndSleep) {
  auto tpl = Engine::Template::Parse(R"({"components": [{"type": "KezUtility.CommonPlayerSetting",
                                          "settings": {"targetFrameRate": 30}}]})");
  // No frame is run before the checks, so both settings must take effect during instantiation. The
  // JSON gives only the frame rate; never sleeping is what the component does by default.
  tpl->Instantiate();
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
  EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::NeverSleep);
}

TEST_F(KezUtilityTest, DestroyOnCreateRemovesItsObject) {
  auto tpl = Engine::Template::Parse(R"({"name": "Editor only", "components": [{"type": "KezUtility.DestroyOnCreate"}]})");
  Engine::Ref<GameObject> made(tpl->Instantiate());
  Frames(1, 0.1f);
  EXPECT_FALSE(made);
}

TEST_F(KezUtilityTest, StaticBatchThisMergesTheSubtreePerMaterial) {
  auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Sprites/Default"));
  auto* root = GameObject::Create("scenery");
  // Kept inactive while the rocks are added, so that StaticBatchThis wakes with the whole subtree
  // in place.
  root->SetActive(false);
  for (float x : {1.0f, 3.0f}) {
    auto* rock = GameObject::Create("rock");
    rock->transform()->SetParent(root->transform());
    rock->transform()->SetLocalPosition({x, 0, 0});
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    rock->AddComponent<Engine::MeshFilter>()->mesh = mesh;
    rock->AddComponent<Engine::MeshRenderer>()->sharedMaterial = material;
  }
  root->AddComponent<StaticBatchThis>();
  root->SetActive(true);
  Frames(1, 0.1f);
  auto* batch = root->GetComponent<Engine::StaticBatch>();
  ASSERT_NE(batch, nullptr);
  // Both rocks share one material object, so they end up in a single part. Its second triangle has
  // its indices raised by 3, the number of vertices the first rock put in.
  ASSERT_EQ(batch->parts.size(), 1u);
  const Engine::Mesh& merged = *batch->parts[0].mesh;
  EXPECT_EQ(merged.vertices.size(), 6u);
  EXPECT_EQ(merged.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Vertex 4 is the second rock's {1, 0, 0}, moved by that rock's x of 3 into the space of the
  // root.
  ExpectNear(merged.vertices[4], {4, 0, 0});
}

TEST_F(KezUtilityTest, ShowFpsMeasuresAndDrawsScaledToTheScreen) {
  Engine::Screen::SetResolution(1280, 1280);
  auto* fps = GameObject::Create("fps")->AddComponent<ShowFPS>();
  Frames(4, 0.05f);  // started at 0.05 s; at 0.2 s four frames in 0.15 s
  EXPECT_NEAR(fps->Fps(), 26.67f, 0.01f);
  Engine::GUI::Redraw();
  ASSERT_EQ(Engine::GUI::Labels().size(), 1u);
  const Engine::GUILabel& label = Engine::GUI::Labels()[0];
  EXPECT_EQ(label.text, "fps 26.67");
  EXPECT_EQ(label.style.fontSize, 32);
  EXPECT_EQ(label.style.textColor, Engine::Color::Red());
  EXPECT_FLOAT_EQ(label.rect.x, 200);
  EXPECT_FLOAT_EQ(label.rect.y, 1180);
  EXPECT_FLOAT_EQ(label.rect.width, 200);
  EXPECT_FLOAT_EQ(label.rect.height, 40);

  // Eleven frames at 100 per second are enough for a new measurement to replace the old one, which
  // also turns the label from red to green.
  Frames(11, 0.01f);
  EXPECT_GE(fps->Fps(), 90);
  Engine::GUI::Redraw();
  EXPECT_EQ(Engine::GUI::Labels()[0].style.textColor, Engine::Color::Green());
  fps->SetEnabled(false);
  Engine::GUI::Redraw();
  EXPECT_TRUE(Engine::GUI::Labels().empty());
}

// Gives each test its own built-in resources and an empty writable folder, so what a path loads
// depends only on what the test wrote.
class LoadTemplateOnCreateTest : public KezUtilityTest {
 protected:
  void SetUp() override {
    KezUtilityTest::SetUp();
    Engine::DataFolders::SetWritableData(writable_.Path());
  }
  // The reset comes while writable_ still exists: members are destroyed after TearDown, and the
  // engine should not be left pointing at a deleted folder.
  void TearDown() override {
    KezUtilityTest::TearDown();
    Engine::DataFolders::Reset();
  }
  Engine::Testing::TempResources builtIn_;
  Gomoku::Test::TempDir writable_;
};

TEST_F(LoadTemplateOnCreateTest, InstantiatesItsTemplatesThenItsPaths) {
  builtIn_.Write("Extra/Lamp.prefab", R"({"name": "Lamp", "position": [0, 2, 0]})");
  auto* host = GameObject::Create("host");
  host->transform()->SetPosition({10, 0, 0});
  host->SetActive(false);
  auto* loader = host->AddComponent<LoadTemplateOnCreate>();
  loader->templates = {Engine::Template::Parse(R"({"name": "Sign", "position": [1, 0, 0]})", "Sign")};
  // The missing path comes first on purpose: it must be passed over without stopping the load of
  // Lamp, leaving two children in all.
  loader->paths = {"Extra/Missing", "Extra/Lamp"};
  loader->_asParent = true;
  host->SetActive(true);

  const Engine::Transform* t = host->transform();
  ASSERT_EQ(t->ChildCount(), 2);
  EXPECT_EQ(t->GetChild(0)->gameObject()->Name(), "Sign");
  EXPECT_EQ(t->GetChild(1)->gameObject()->Name(), "Lamp");
  ExpectNear(t->GetChild(1)->Position(), {10, 2, 0});  // its local placement is kept
}

TEST_F(LoadTemplateOnCreateTest, ATemplateNamingAnUnknownTypeIsRefusedAndSkipped) {
  // A downloaded patch can carry any text: only registered component types are built.
  builtIn_.Write("Extra/Evil.prefab", R"({"name": "Evil", "components": [{"type": "std.system"}]})");
  builtIn_.Write("Extra/Good.prefab", R"({"name": "Good"})");
  // The settings do not ask for parenting, so the instances become root objects and HasRoot can
  // find them. The refused template is listed first to show that the loader carries on after it.
  auto tpl = Engine::Template::Parse(R"({"components": [{"type": "KezUtility.LoadTemplateOnCreate",
      "settings": {"paths": ["Extra/Evil", "Extra/Good"]}}]})");
  Engine::LogCapture log;
  tpl->Instantiate();
  EXPECT_FALSE(HasRoot("Evil"));
  EXPECT_TRUE(HasRoot("Good"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Extra/Evil"));
}

}  // namespace
