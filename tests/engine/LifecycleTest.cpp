/*
 * Runs game objects through frames, activation changes and destruction, and compares the exact
 * order of their callbacks with a written list. A recording component appends each notice to one
 * shared list, and Take hands that list over and empties it, so an expectation covers only what
 * happened since the last Take. Several tests call Take and drop the result to skip the notices of
 * their own set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/engine/EngineFixture.h"

using namespace Engine;

namespace {

// Shared by the recorders of all tests in this file, so its order is the order of calls across
// objects.
std::vector<std::string> events;

// Writes every notice it hears as "object:Notice".
struct Recorder : Component {
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void Note(const char* what) { events.push_back(Name() + ":" + what); }
};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The list outlives a test, so notices left by an earlier one would otherwise head this one's
    // first comparison.
    events.clear();
  }
  // The exchange returns the old notices and leaves an empty list; with nothing heard since, the
  // next Take is empty.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using List = std::vector<std::string>;

GameObject* Child(const char* name, GameObject* parent) {
  GameObject* o = GameObject::Create(name);
  // Parented before the caller adds a component, so the component meets its ancestors' active
  // state from the start.
  o->transform()->SetParent(parent->transform(), false);
  return o;
}

}  // namespace

TEST_F(LifecycleTest, FullLifeInTheEnginesOrder) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (List{"a:Awake", "a:OnEnable"}));
  Frames(2);
  EXPECT_EQ(Take(), (List{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
  // Destruction is deferred: nothing is heard at the call, and the object still gets the next
  // frame's Update and LateUpdate before OnDisable and OnDestroy.
  Object::Destroy(a);
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_EQ(Take(), (List{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, EveryStartRunsBeforeAnyUpdateAndUpdatesBeforeLatePass) {
  GameObject::Create("a")->AddComponent<Recorder>();
  GameObject::Create("b")->AddComponent<Recorder>();
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (List{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationOfAnAncestorDrivesEnableAndDisable) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = Child("child", root);
  GameObject* off = Child("off", root);
  off->SetActive(false);
  root->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  off->AddComponent<Recorder>();  // its object is inactive: not even awoken
  EXPECT_EQ(Take(), (List{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));

  // Only root's own flag changes, yet child hears it too. The object off was never enabled, so it
  // has nothing to disable.
  root->SetActive(false);
  EXPECT_EQ(Take(), (List{"root:OnDisable", "child:OnDisable"}));
  Frames(1);
  EXPECT_TRUE(Take().empty());  // nothing inactive starts or updates

  root->SetActive(true);
  EXPECT_EQ(Take(), (List{"root:OnEnable", "child:OnEnable"}));
  off->SetActive(true);
  EXPECT_EQ(Take(), (List{"off:Awake", "off:OnEnable"}));
  Frames(1);
  // No frame has run while root and child were active, so their Start is still due and comes
  // together with that of off.
  EXPECT_EQ(Take(), (List{"root:Start", "child:Start", "off:Start", "root:Update", "child:Update", "off:Update",
                          "root:LateUpdate", "child:LateUpdate", "off:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
  GameObject* a = GameObject::Create("a");
  auto* r = a->AddComponent<Recorder>();
  // Disabled before the first frame, so Start stays pending until the component is enabled again.
  // The Take below drops the notices up to here.
  r->SetEnabled(false);
  Take();
  Frames(1);
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (List{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
  r->SetEnabled(false);
  r->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (List{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}));  // Start only once
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisables) {
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>();
  Take();
  // The object's own flag does not change; its new ancestor alone makes it inactive, and leaving
  // that parent enables it again.
  a->transform()->SetParent(off->transform());
  EXPECT_EQ(Take(), (List{"a:OnDisable"}));
  a->transform()->SetParent(nullptr);
  EXPECT_EQ(Take(), (List{"a:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyDisablesTheWholeTreeBeforeDestroyingIt) {
  GameObject* root = GameObject::Create("root");
  root->AddComponent<Recorder>();
  Child("child", root)->AddComponent<Recorder>();
  GameObject* sleeping = Child("sleeping", root);
  // Made inactive before its recorder is added, so that recorder is never awoken and hears neither
  // OnDisable nor OnDestroy when the tree goes.
  sleeping->SetActive(false);
  sleeping->AddComponent<Recorder>();
  Take();
  Object::DestroyImmediate(root);
  EXPECT_EQ(Take(), (List{"root:OnDisable", "child:OnDisable", "root:OnDestroy", "child:OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      if (done) return;
      // Set before the new object is made, so the second frame adds no further one.
      done = true;
      GameObject::Create("late")->AddComponent<Recorder>();
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(Take(), (List{"late:Awake", "late:OnEnable"}));  // not started, so no late pass either
  Frames(1);
  EXPECT_EQ(Take(), (List{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationNoticesReachActiveEnabledComponents) {
  GameObject::Create("on")->AddComponent<Recorder>();
  GameObject* off = GameObject::Create("off");
  off->AddComponent<Recorder>();
  // Its OnDisable is dropped by the Take below, so a notice from this object later on could only
  // come from the application calls.
  off->SetActive(false);
  Take();
  Application::Pause();
  Application::Pause();  // already paused: no second notice
  Application::Resume();
  Application::Resume();
  Application::Quit();
  EXPECT_EQ(Take(), (List{"on:Pause", "on:Resume", "on:Quit"}));
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(LifecycleTest, TeardownSurvivesCallbacksThatDestroyOrCreate) {
  // A parent whose OnDisable destroys its child at once and whose OnDestroy
  // makes a new child under itself: neither may dangle or leak.
  struct Unruly : Component {
    Ref<GameObject> child;
    // Changes the tree while its teardown is under way.
    void OnDisable() override { Object::DestroyImmediate(child.Get()); }
    void OnDestroy() override { GameObject::Create("late")->transform()->SetParent(transform()); }
  };
  GameObject* root = GameObject::Create("root");
  GameObject* child = Child("child", root);
  child->AddComponent<Recorder>();
  root->AddComponent<Unruly>()->child = child;
  Take();
  // Root's OnDisable destroys the child, which hears both its notices there and then; the teardown
  // must not reach it a second time. Root's OnDestroy then hangs a new object under root.
  Object::DestroyImmediate(root);
  EXPECT_EQ(Take(), (List{"child:OnDisable", "child:OnDestroy"}));
  // Zero covers root, child and the object made during OnDestroy.
  EXPECT_EQ(World::ObjectCount(), 0u);
}
