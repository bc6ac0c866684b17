/*
 * Checks which objects survive a scene change and when queued key events become visible. The
 * fixture registers two scenes whose builders each create one root, so the list of root names
 * tells which scene is loaded and what outlived the change. Outside a frame LoadScene takes effect
 * before it returns; called from a component's Update, it has replaced the scene by the time that
 * frame is over. Key events wait in the same way for the next frame. The last test pins the
 * numbers behind the key codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "tests/engine/EngineFixture.h"

using namespace Engine;

namespace {

class SceneTest : public EngineTest {
 protected:
  // The base SetUp runs first, so the scenes are registered on top of whatever the fixture
  // prepares.
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::RegisterScene("Menu", [] { GameObject::Create("MenuRoot"); });
    SceneManager::RegisterScene("Other", [] { GameObject::Create("OtherRoot"); });
  }
  // Returns the names in the World's own root order, so comparisons with it check order as well as
  // content.
  static std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* o : World::RootObjects()) names.push_back(o->Name());
    return names;
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SceneTest, LoadReplacesNonPersistentRootsAndRaisesTheNotice) {
  std::vector<std::string> loaded;
  SceneManager::SceneLoaded().Subscribe([&](const std::string& name) {
    // Records the root count at the moment of the notice: "Other:2" means that MenuRoot was
    // already gone and OtherRoot already built beside Client.
    loaded.push_back(name + ":" + std::to_string(World::RootObjects().size()));
  });
  ASSERT_TRUE(SceneManager::LoadScene("Menu"));
  GameObject* client = GameObject::Create("Client");
  client->SetPersistent(true);
  // The child is never marked persistent itself; it survives because it hangs under a persistent
  // root.
  GameObject::Create("Client/child")->transform()->SetParent(client->transform());
  ASSERT_TRUE(SceneManager::LoadScene("Other"));
  EXPECT_EQ(RootNames(), (Names{"Client", "OtherRoot"}));
  EXPECT_EQ(client->transform()->ChildCount(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu:1", "Other:2"}));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
}

TEST_F(SceneTest, LoadInsideAFrameHappensAtItsEnd) {
  struct Loader : Component {
    bool sawOldSceneAfterAsking = false;
    void Update() override {
      SceneManager::LoadScene("Other");
      sawOldSceneAfterAsking = World::RootObjects().size() == 1;
    }
  };
  SceneManager::LoadScene("Menu");
  // A Ref turns false once its component is destroyed, which a plain pointer could not show after
  // the frame.
  Ref<Loader> loader(World::RootObjects().front()->AddComponent<Loader>());
  Frames(1);
  EXPECT_FALSE(loader);
  EXPECT_EQ(RootNames(), (Names{"OtherRoot"}));
}

TEST_F(SceneTest, RestartDestroysPersistentRootsToo) {
  SceneManager::LoadScene("Menu");
  GameObject::Create("Client")->SetPersistent(true);
  // LoadScene would have kept Client; Restart clears persistent roots too before it builds the
  // named scene.
  ASSERT_TRUE(SceneManager::Restart("Menu"));
  EXPECT_EQ(RootNames(), (Names{"MenuRoot"}));
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndChangesNothing) {
  SceneManager::LoadScene("Menu");
  LogCapture log;
  // The refusal has to come before anything is torn down, as the root and the active name below
  // are still those of Menu.
  EXPECT_FALSE(SceneManager::LoadScene("Nope"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "No scene is registered under the name Nope"));
  EXPECT_EQ(RootNames(), (Names{"MenuRoot"}));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(SceneTest, KeysArePressedAndReleasedForOneFrame) {
  Input::PressKey(KeyCode::Return);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));  // seen from the next frame on
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
  // The second frame separates the two queries: GetKeyDown holds for a single frame, GetKey until
  // the release.
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
  Input::ReleaseKey(KeyCode::Return);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  // A tap between two frames reads as both pressed and released.
  Input::PressKey(static_cast<KeyCode>(341));
  // 341 is JoystickButton11, so the raw number and the enumerator must reach the same key.
  Input::ReleaseKey(static_cast<KeyCode>(341));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton11));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton11));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
}

// Raw numbers can be cast to KeyCode, so the values must not shift. JoystickButton1 is 331, which
// puts JoystickButton11 ten higher at 341.
TEST(KeyCodes, ClassicNumbering) {
  EXPECT_EQ(static_cast<int>(KeyCode::UpArrow), 273);
  EXPECT_EQ(static_cast<int>(KeyCode::LeftArrow), 276);
  EXPECT_EQ(static_cast<int>(KeyCode::Home), 278);
  EXPECT_EQ(static_cast<int>(KeyCode::RightControl), 305);
  EXPECT_EQ(static_cast<int>(KeyCode::Menu), 319);
  EXPECT_EQ(static_cast<int>(KeyCode::JoystickButton1), 331);
  EXPECT_EQ(static_cast<int>(KeyCode::JoystickButton11), 341);
  EXPECT_EQ(static_cast<int>(KeyCode::Z), 122);
  EXPECT_EQ(static_cast<int>(KeyCode::F15), 296);
}
