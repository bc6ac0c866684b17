// The endgame chapter list and a chapter's level map drawn for real on a
// hidden window at both presets in every language. The pictures go to the
// folder named by GOMOKU_PICTURES when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/EndGameChapter.h"
#include "core/services/LocalText.h"
#include "engine/DataFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedDict.h"
#include "screens/match/EndGameChapterBoard.h"
#include "screens/match/EndGameMapBoard.h"
#include "screens/match/MatchComponents.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/StartLanguage.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/screens/shell/ScreenPictures.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"
#include "ui/util/UiGrey.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;


class EndGamePicturesTest : public ScreenPicturesTest {
 protected:
  void SetUp() override {
    ScreenPicturesTest::SetUp();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    Match::RegisterMatchComponents();
    OriUI::UiGrey::Init();
    Shell::InstallCoreTexts();
  }
  void TearDown() override {
    LocalText::Install({}, {});
    OffscreenWindowTest::TearDown();
  }

  // A fresh scene with some progress: chapter 1 at level 12, chapter 2 done,
  // chapter 3 opened, the rest locked.
  void Open(const Preset& preset, LanguageEnum lang) {
    OpenScene(preset, lang, true);
    for (const auto& [chapter, level] : {std::pair{"1", 12}, {"2", 91}, {"3", 1}})
      client_->player.unlockedEndGame.Set(chapter, level);
  }

  Engine::Window::Picture Draw(const std::string& file) {
    Ticks(12);
    return Shoot(file);
  }
};

TEST_F(EndGamePicturesTest, ChapterListAndLevelMapAtBothPresetsInEveryLanguage) {
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      const int cx = preset.width / 2;
      Open(preset, lang);
      Match::EndGameChapterBoard::Show();
      auto picture = Draw("EndGameChapterBoard-" + tag + ".png");
      // The first row's panel, right of its picture and below its name.
      EXPECT_TRUE(Near(picture.At(cx + 150, 330 / 2 + 225 / 2), {48, 61, 79, 255}, 6)) << tag;

      Open(preset, lang);
      Match::EndGameMapBoard::Show(EndGameChapter::Load(1), "");
      picture = Draw("EndGameMapBoard-" + tag + ".png");
      EXPECT_FALSE(Near(picture.At(4, preset.height - 4), {128, 153, 178, 255}, 4)) << tag;  // the map covers it
    }
  }
}

}  // namespace
}  // namespace Gomoku::Test
