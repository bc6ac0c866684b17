// The game's start from the menu scene's root against the scriptable host
// and a loopback game-centre service: language and text tables, the client,
// the former version's import, the main menu, the update check and its
// spacing on resume, and the restart after a stored patch.
#include "screens/shell/ModMenu.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/UpgradeOldVersion.h"
#include "engine/GameObject.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Template.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/security/EncryptedPrefs.h"
#include "framework/security/MD5Util.h"
#include "framework/update/UpdateManager.h"
#include "screens/shell/AvatarManager.h"
#include "screens/shell/ChooseLangDialog.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/MainBoard.h"
#include "screens/shell/MenuScene.h"
#include "screens/shell/TopPanel.h"
#include "screens/shell/ShellComponents.h"
#include "tests/screens/shell/MenuFixture.h"
#include "ui/focus/FocusManager.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::Localization;
using OriPlugin::Localization::LocalizedDict;
using OriPlugin::Security::EncryptedPrefs;
using Shell::MainBoard;
using Shell::ModMenu;

using ModMenuTest = MenuSceneTest;

TEST_F(ModMenuTest, TheStartLoadsTheStoredLanguageOpensTheMenuAndChecksForUpdates) {
  EncryptedPrefs::SetString("lang", "EN");
  ModMenu* menu = Launch();
  ASSERT_TRUE(menu);
  EXPECT_EQ(Localization::Language(), LanguageEnum::en);
  EXPECT_EQ(LocalizedDict::Ins().Localized("confirm_merge"),
            "An account from the former version was found. Merge it into this one?");
  EXPECT_EQ(menu->loading, nullptr);
  EXPECT_FALSE(canvas->transform()->Find("LoadingCover"));
  // One page: the top panel, then the menu.
  ASSERT_EQ(menu->Pages.size(), 1u);
  ASSERT_EQ(menu->Pages.front()->Groups.size(), 1u);
  const OriUI::UIGroupPtr& group = menu->Pages.front()->Groups.front();
  EXPECT_EQ(group, MainBoard::Group);
  ASSERT_EQ(group->Items().size(), 2u);
  EXPECT_TRUE(group->Items()[0].Instance()->GetComponent<Shell::TopPanel>());
  EXPECT_TRUE(group->Items()[1].Instance()->GetComponent<MainBoard>());
  EXPECT_TRUE(MainBoard::InMainBoard);
  const auto* title = canvas->transform()->Find("MainBG/Word")->gameObject()->GetComponent<Engine::Text>();
  EXPECT_EQ(title->text(), "Gomoku");
  // The panel's card shows the own avatar from the avatar atlas.
  const auto* avatar = group->Items()[0].Instance()->transform()->Find("Player/Avatar")->gameObject();
  const auto sprite = avatar->GetComponent<Engine::Image>()->sprite();
  std::shared_ptr<Engine::Sprite> own;
  Shell::AvatarManager::GetAvatar(Client::Ins()->Player->Me()->avatar, [&](auto found) { own = found; }, false);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(sprite->Name(), own->Name());
  // A sprite of a late-bound atlas comes from the atlas the atlas loader answers.
  const auto stone = Engine::Template::Parse(R"({"name": "Stone", "transform": {"type": "Engine.RectTransform"},
      "components": [{"type": "Engine.Image", "settings": {"sprite": "VeDidaAtlas#HeiZi"}}]})")->Instantiate();
  EXPECT_EQ(stone->GetComponent<Engine::Image>()->sprite()->Texture(),
            Engine::Resources::Load<Engine::SpriteAtlas>("VeDidaAtlas")->Texture());
  ASSERT_TRUE(ChecksReach(1));
  const std::string p = server.Requests(kCheck).at(0).FormField("P").value_or("");
  EXPECT_NE(p.find(R"("appId":")" + Client::Ins()->Config->OriGameAppID + R"(")"), std::string::npos) << p;
  EXPECT_NE(p.find(R"("pkgType":"2")"), std::string::npos) << p;
  EXPECT_NE(p.find(R"("udid":"device-42")"), std::string::npos) << p;
}

TEST_F(ModMenuTest, AStoredLanguageThatIsNoNameFallsBackToTheSystemLanguage) {
  EncryptedPrefs::SetString("lang", "klingon");
  Launch();
  EXPECT_NE(Localization::Language(), LanguageEnum::unkonwn);
  EXPECT_FALSE(LocalizedDict::Ins().Localized("confirm_merge").empty());
}

TEST_F(ModMenuTest, FocusNavigationIsOnExactlyInTvMode) {
  for (const bool tv : {true, false}) {
    ClientConfig::TVModeOption = tv;
    Launch();
    auto* focus = OriPlugin::Focus::FocusManager::Existing();
    EXPECT_EQ(focus && focus->Enable(), tv) << tv;
    Client::Ins()->Destroy();
    Frames(1);
  }
}

// The update manager outlives the root: an answer after the root has gone
// reaches no listener.
TEST_F(ModMenuTest, AGoneRootIsNoLongerTheUpdateListener) {
  ModMenu* menu = Launch();
  ASSERT_TRUE(ChecksReach(1));
  auto* manager = OriPlugin::Update::UpdateManager::Ins();
  ASSERT_EQ(manager->Listener, menu);
  Engine::Object::DestroyImmediate(canvas);
  EXPECT_EQ(manager->Listener, nullptr);
}

TEST_F(ModMenuTest, ResumingChecksAgainOnlyOnceThreeHoursHavePassedSinceTheLastPassedCheck) {
  Launch();
  ASSERT_TRUE(ChecksReach(1));
  const int64_t passed = ModMenu::passUpdateTime;
  ResumeAt(passed + 10'799);
  EXPECT_EQ(server.Hits(kCheck), 1);
  ResumeAt(passed + 10'801);
  EXPECT_TRUE(PumpUntil([&] { return ModMenu::passUpdateTime >= passed + 10'801; }));
  EXPECT_EQ(server.Hits(kCheck), 2);
}

TEST_F(ModMenuTest, ResumingBeforeAnyCheckHasPassedRunsNoCheck) {
  server.Route(kCheck, LocalHttpServer::Response{500, "down", "text/plain"});
  Launch();
  ASSERT_TRUE(PumpUntil([&] { return server.Hits(kCheck) == 1; }));
  Frames(10);
  ASSERT_EQ(ModMenu::passUpdateTime, 0);
  ResumeAt(Engine::Time::UnixSeconds() + 20'000);
  Frames(10);
  EXPECT_EQ(server.Hits(kCheck), 1);
}

// A patch stored while a dialog lies over the menu restarts the game only
// once the dialog has closed; the check time survives the restart.
TEST_F(ModMenuTest, APatchRestartWaitsForTheMainMenu) {
  ModMenu* menu = Launch();
  ASSERT_TRUE(ChecksReach(1));
  Engine::Ref<Client> first = Client::Ins();
  Shell::CommonDialog::Alert("a dialog over the menu", nullptr);
  menu->hasPatch = 1;
  menu->OnPassUpdate();
  EXPECT_EQ(menu->hasPatch, 2);
  Frames(3);
  EXPECT_EQ(scenes, 1);
  EXPECT_EQ(Client::Ins(), first.Get());
  const int64_t passed = ModMenu::passUpdateTime;
  menu->Back(true);  // the dialog closes: the menu resumes and restarts the game
  ASSERT_TRUE(PumpUntil([&] { return scenes == 2 && Client::IsInited(); }));
  Frames(2);
  EXPECT_FALSE(first.Get());  // the old client went with the restart
  ASSERT_TRUE(ModMenu::Ins());
  EXPECT_EQ(ModMenu::Ins()->hasPatch, 0);
  EXPECT_EQ(ModMenu::passUpdateTime, passed);
  EXPECT_EQ(server.Hits(kCheck), 1);  // within the spacing: the new root does not check
}

// The whole road against the service: a patch offered at start-up is fetched
// at once while a game covers the menu, the check after the download passes,
// and the game restarts when the main menu is resumed.
TEST_F(ModMenuTest, AFoundPatchIsFetchedAtOnceAndTheRestartFollowsOnTheMainMenu) {
  const std::string bytes = "patched";
  std::atomic<bool> covered = false;
  server.Handle("/patch/hello-1", [&](const LocalHttpServer::Request&) {
    while (!covered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return LocalHttpServer::Response{200, bytes, "application/octet-stream"};
  });
  server.Handle(kCheck, [&](const LocalHttpServer::Request& r) {
    const bool patched = r.FormField("P").value_or("").find("\"patchVersion\":1,") != std::string::npos;
    const std::string reply = R"({"P":{"Type":)" + std::string(patched ? "0" : "2") +
                              R"(,"PatchVersion":1,"Info":"fix","URL":")" + server.Url("/patch/{0}-{1}") +
                              R"(","Patches":{"hello":{"Version":1,"Size":1,"MD5":")" +
                              OriPlugin::Security::MD5Util::GetMD5(bytes) + R"("}}}})";
    return Json(reply);
  });
  ModMenu* menu = Launch();
  ASSERT_TRUE(PumpUntil([&] { return menu->hasPatch == 1; }));
  CoverTheMenu();  // a game opens while the patch downloads
  covered = true;
  ASSERT_TRUE(PumpUntil([&] { return menu->hasPatch == 2; }));
  EXPECT_EQ(server.Hits("/patch/hello-1"), 1);
  Frames(3);
  EXPECT_EQ(scenes, 1);
  BackToTheMenu();
  ASSERT_TRUE(PumpUntil([&] { return scenes == 2 && Client::IsInited(); }));
}

TEST_F(ModMenuTest, AWholePackageReleaseOpensItsAddressWithoutAsking) {
  std::vector<std::string> opened;
  Engine::Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  server.Route(kCheck, Json(R"({"P":{"Type":1,"Version":99,"Info":"new","URL":"https://example.com/gomoku.apk"}})"));
  Launch();
  EXPECT_TRUE(PumpUntil([&] { return !opened.empty(); }));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/gomoku.apk"});
  EXPECT_EQ(ModMenu::Ins()->TopGroup(), MainBoard::Group);  // no question
  Engine::Application::SetUrlOpener(nullptr);
}

TEST_F(ModMenuTest, ThePatchFailingToDownloadLeavesNoRestartPending) {
  ModMenu* menu = Launch();
  ASSERT_TRUE(ChecksReach(1));
  menu->hasPatch = 1;
  menu->OnPatchDownloadFail("TimeOut");
  menu->RestartIfUpdate();
  Frames(3);
  EXPECT_EQ(scenes, 1);
  EXPECT_EQ(menu->hasPatch, 1);
}

TEST_F(ModMenuTest, FormerDataIsImportedAndDecliningTheMergeSuppressesTheQuestionForGood) {
  UpgradeOldVersion::SetString("localUdid", "old-device");
  UpgradeOldVersion::SetInt("coinsnum", 30);
  ModMenu* menu = Launch();
  EXPECT_TRUE(EncryptedPrefs::GetBool("OldImport2", false));
  ASSERT_TRUE(menu->TopGroup());
  Shell::CommonDialog* dialog = nullptr;
  for (const OriUI::UIItem& item : menu->TopGroup()->Items())
    if (auto* found = item.Instance()->GetComponent<Shell::CommonDialog>()) dialog = found;
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->ContentText->text(), LocalizedDict::Ins().Localized("confirm_merge"));
  dialog->BtnCancel->onClick.Invoke();
  EXPECT_TRUE(EncryptedPrefs::GetBool("OldAccountImport", false));
  EXPECT_FALSE(UpgradeOldVersion::NeedMergeAccount());
}

Shell::ChooseLangDialog* OpenLanguageChoice(ModMenu* menu) {
  Shell::ChooseLangDialog::Show();
  for (const OriUI::UIItem& item : menu->TopGroup()->Items())
    if (auto* found = item.Instance()->GetComponent<Shell::ChooseLangDialog>()) return found;
  return nullptr;
}

// The choice is stored, the dialog closes, the screen fades to black and the
// game starts again in the chosen language; the language in use restarts too.
TEST_F(ModMenuTest, ALanguageSwitchStoresTheChoiceAndRestartsIntoIt) {
  EncryptedPrefs::SetString("lang", "en");
  ModMenu* menu = Launch();
  Engine::Ref<Client> first = Client::Ins();
  Shell::ChooseLangDialog* choice = OpenLanguageChoice(menu);
  ASSERT_TRUE(choice);
  choice->zht->SetIsOn(true);
  choice->switchButton->Press();
  EXPECT_EQ(EncryptedPrefs::GetString("lang", ""), "zht");
  EXPECT_EQ(menu->TopGroup(), MainBoard::Group);  // the choice closed before the fade
  EXPECT_EQ(scenes, 1);            // the restart waits for the black screen
  ASSERT_TRUE(PumpUntil([&] { return scenes == 2 && Client::IsInited(); }));
  Frames(2);
  EXPECT_FALSE(first.Get());
  EXPECT_EQ(Localization::Language(), LanguageEnum::zht);
  EXPECT_EQ(LocalizedDict::Ins().Localized("SettingDialog_Title"), "設定");

  choice = OpenLanguageChoice(ModMenu::Ins());
  ASSERT_TRUE(choice);
  EXPECT_TRUE(choice->zht->IsOn());
  choice->switchButton->Press();
  ASSERT_TRUE(PumpUntil([&] { return scenes == 3 && Client::IsInited(); }));
  EXPECT_EQ(Localization::Language(), LanguageEnum::zht);
}

}  // namespace
}  // namespace Gomoku::Test
