/*
 * Builds and loads the whole menu scene for a test, then undoes the static state it touched. SetUp
 * registers the component types and the scene builder, Launch loads the scene and pumps until the
 * client is inited, and ChecksReach and ResumeAt drive the update check through the server's hit
 * count and the manual clock. The client, the menu group, the language and the check time live in
 * statics, so TearDown resets them before the next test.
 */
#pragma once
// The menu scene as the game loads it, against the scriptable host and a
// loopback game-centre service, on a clock the test sets.
#include <memory>

#include "client/Client.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedDict.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/MenuScene.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/ShellComponents.h"
#include "tests/client/ServiceFixture.h"

namespace Gomoku::Test {

using Shell::MainBoard;
using Shell::ModMenu;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::Localization;
using OriPlugin::Localization::LocalizedDict;

constexpr const char* kCheck = "/api/update/check";
constexpr const char* kNoUpdate = R"({"P":{"Type":0,"PatchVersion":0}})";

class MenuSceneTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    clock_ = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock_);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    host->Script(IdOf("getPkgType"), FakeNativeHost::Reply::Returns(std::string("2")));
    server.Route(kCheck, Json(kNoUpdate));
    ModMenu::passUpdateTime = 0;
    // The builder runs on each load, so after a restart canvas points at the newest scene and
    // scenes reads 2.
    Engine::SceneManager::RegisterScene(Shell::MenuScene::kName, [this] {
      canvas = Shell::MenuScene::Build({1080, 1920})->transform()->Parent()->gameObject();
      ++scenes;
    });
  }
  void TearDown() override {
    // A test may have destroyed the client already, hence the null check.
    if (Client* client = Client::Ins()) client->Destroy();
    MainBoard::Group.reset();
    MainBoard::showFeedbackPoint = false;
    ModMenu::passUpdateTime = 0;
    ClientConfig::TVModeOption.reset();
    LocalizedDict::Ins().UnLoad();
    Localization::SetLanguage(LanguageEnum::unkonwn);
    ServiceTest::TearDown();
    Engine::Time::SetClock(nullptr);
  }

  // The scene loaded and the client's start-up ended.
  ModMenu* Launch() {
    Engine::SceneManager::LoadScene(Shell::MenuScene::kName);
    EXPECT_TRUE(PumpUntil([] { return Client::IsInited(); }));
    Frames(2);
    return ModMenu::Ins();
  }
  bool ChecksReach(int count) {
    // A hit shows that the request arrived; the nonzero time shows that the client has also
    // handled a passing answer.
    return PumpUntil([&] { return server.Hits(kCheck) >= count && ModMenu::passUpdateTime != 0; });
  }
  void ResumeAt(int64_t unixSeconds) {
    // The clock moves before the resume, which compares the new time with passUpdateTime.
    clock_->SetUnixMilliseconds(unixSeconds * 1000);
    Engine::Application::Pause();
    Engine::Application::Resume();
    Frames(3);
  }

  // A game's page over the menu, and back to the menu.
  static void CoverTheMenu() { ModMenu::Ins()->Cover({"UI/LoadingCover"}, false, {}); }
  static void BackToTheMenu() { ModMenu::Ins()->BackTo(MainBoard::Group, true); }

  std::shared_ptr<Engine::ManualClock> clock_;
  Engine::GameObject* canvas = nullptr;
  int scenes = 0;
};


}  // namespace Gomoku::Test
