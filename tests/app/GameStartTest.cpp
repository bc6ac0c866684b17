// The start-up of the game itself: the language it chooses, the text tables
// behind the game core's look-ups, the grey material and the game server the
// client links to.
#include "app/GameStart.h"

#include <gtest/gtest.h>

#include <memory>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NetworkModule.h"
#include "core/services/LocalText.h"
#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/native/DesktopHost.h"
#include "engine/native/NativeHost.h"
#include "framework/localization/DeviceLanguage.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/shell/MenuScene.h"
#include "screens/shell/ModMenu.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/TempDir.h"
#include "ui/util/UiGrey.h"

namespace {

using Gomoku::GameStart;
using OriPlugin::Localization::DeviceLanguage;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::Localization;
using OriPlugin::Security::EncryptedPrefs;

class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::Settings::SetStore(std::make_shared<Engine::MemorySettingsStore>());
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::DataFolders::SetWritableData(data_.Path());
    DeviceLanguage::SetSource([this] { return device_; });
  }
  void TearDown() override {
    if (Client* client = Client::Ins()) client->Destroy();
    Engine::Runtime::Tick(0);
    NetworkModule::ServerOption.clear();
    Shell::ModMenu::LanguageOption.reset();
    ClientConfig::TVModeOption.reset();
    Engine::NativeHosts::Reset();
    DeviceLanguage::SetSource(nullptr);
    LocalText::Install({}, {});
    OriPlugin::Localization::LocalizedDict::Ins().UnLoad();
    Localization::SetLanguage(LanguageEnum::unkonwn);
    Engine::DataFolders::Reset();
    Engine::Runtime::Reset();
  }

  std::string device_ = "fr_FR.UTF-8";
  Gomoku::Test::TempDir data_;
};

// First in this file: the grey material is made once a process, on the
// first scene load after start-up, and a runtime reset forgets the wait.
TEST_F(GameStartTest, TheGreyMaterialIsMadeWhenTheFirstSceneHasLoaded) {
  GameStart::SetUp(std::nullopt);
  Engine::SceneManager::RegisterScene("Menu", [] {});
  Engine::SceneManager::LoadScene("Menu");
  ASSERT_TRUE(OriUI::UiGrey::UI_Default_Grey_Mat);
  EXPECT_EQ(OriUI::UiGrey::UI_Default_Grey_Mat->shader->name(), "UI/Default-Grey");
}

TEST_F(GameStartTest, TheDeviceDecidesAStoredChoiceWinsAndTheCommandLineOverrides) {
  const struct {
    const char* stored;  // "lang" of the stored settings; none when null
    std::optional<LanguageEnum> commandLine;
    LanguageEnum lang;
  } cases[] = {
      {nullptr, std::nullopt, LanguageEnum::fr},
      {"vi", std::nullopt, LanguageEnum::vi},
      {"vi", LanguageEnum::en, LanguageEnum::en},
      {nullptr, LanguageEnum::zht, LanguageEnum::zht},
  };
  for (const auto& c : cases) {
    if (c.stored) EncryptedPrefs::SetString("lang", c.stored);
    GameStart::SetUp(c.commandLine);
    EXPECT_EQ(Localization::Language(), c.lang) << (c.stored ? c.stored : "-");
  }
}

TEST_F(GameStartTest, TheGameCoreReadsTheTextsOfTheStartLanguage) {
  GameStart::SetUp(std::nullopt);
  EXPECT_EQ(LocalText::Get("ChapterIndex", {"3"}), "Chapitre 3");
  EXPECT_FALSE(LocalText::IsChinese());
  GameStart::SetUp(LanguageEnum::zht);
  EXPECT_EQ(LocalText::Get("ChapterIndex", {"3"}), "第3章");
  EXPECT_TRUE(LocalText::IsChinese());
}

// The desktop's --server: the menu scene's client links to that address and
// logs in there.
TEST_F(GameStartTest, TheServerOptionIsTheAddressTheClientLinksTo) {
  Gomoku::Test::FakeGameServer server;
  GameStart::SetUp(std::nullopt);
  Engine::DesktopHost::Install();
  GameStart::Configure(false, server.Url());
  Shell::MenuScene::Build({1080, 1920});
  const auto frame = [] { Engine::Runtime::Tick(0.016f); };
  ASSERT_TRUE(Gomoku::Test::PumpUntil(frame, [] { return Client::IsInited(); }));
  EXPECT_EQ(Client::Ins()->Network->Ws()->URL, server.Url());
  const bool loggedIn = Gomoku::Test::PumpUntil(frame, [&] {
    for (const std::string& req : server.FramesOfKind("Req"))
      if (Gomoku::Test::FakeGameServer::ActionOf(req) == "User.Online") return true;
    return false;
  });
  EXPECT_TRUE(loggedIn);
  EXPECT_EQ(server.Connections(), 1);
}

// --lang wins over the stored choice also when the menu scene's root starts
// (again at every restart) and reads the stored one.
TEST_F(GameStartTest, TheCommandLineLanguageWinsAtTheStartOfTheMenuScene) {
  EncryptedPrefs::SetString("lang", "zh");
  GameStart::SetUp(LanguageEnum::vi);
  Engine::DesktopHost::Install();
  GameStart::Configure(false);
  Shell::MenuScene::Build({1080, 1920});
  const auto frame = [] { Engine::Runtime::Tick(0.016f); };
  ASSERT_TRUE(Gomoku::Test::PumpUntil(frame, [] { return Client::IsInited(); }));
  EXPECT_EQ(Localization::Language(), LanguageEnum::vi);
  EXPECT_EQ(OriPlugin::Localization::LocalizedDict::Ins().Localized("FREE_COINS"), "Xu miễn phí");
}

}  // namespace
