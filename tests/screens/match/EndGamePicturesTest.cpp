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
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"
#include "ui/util/UiGrey.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;

constexpr Engine::Color kBackground{0.5f, 0.6f, 0.7f, 1};

struct Preset {
  const char* name;
  Engine::Vector2 design;
  int width, height;  // the window, half the design
};

class EndGamePicturesTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    Match::RegisterMatchComponents();
    OriUI::UiGrey::Init();
    LocalText::Install(
        [](std::string_view key, const std::vector<std::string>& args) {
          using OriPlugin::Localization::FormatArg;
          return OriPlugin::Localization::LocalizedDict::Ins().Localized(key,
                                                                          std::vector<FormatArg>(args.begin(), args.end()));
        },
        [] {
          const LanguageEnum lang = OriPlugin::Localization::Localization::Language();
          return lang == LanguageEnum::zh || lang == LanguageEnum::zht;
        });
    const char* kept = std::getenv("GOMOKU_PICTURES");
    folder_ = kept ? std::filesystem::path(kept) : temp_.Path();
  }
  void TearDown() override {
    LocalText::Install({}, {});
    OffscreenWindowTest::TearDown();
  }

  // A fresh scene with some progress: chapter 1 at level 12, chapter 2 done,
  // chapter 3 opened, the rest locked.
  void Open(const Preset& preset, LanguageEnum lang) {
    Engine::Runtime::Reset();
    client_ = std::make_unique<FakeClient>();
    for (const auto& [chapter, level] : {std::pair{"1", 12}, {"2", 91}, {"3", 1}})
      client_->player.unlockedEndGame.Set(chapter, level);
    Win().Resize(preset.width, preset.height);
    UseLanguage(lang);
    Engine::RectTransform* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    scaler->referenceResolution = preset.design;
    scaler->Apply();
    Engine::RectTransform* background = MakeRect("Background", canvas, {0, 0});
    background->StretchOverParent();
    background->gameObject()->AddComponent<Engine::Image>()->SetColor(kBackground);
    ShellScene::Build(canvas->gameObject());
  }

  Engine::Window::Picture Draw(const std::string& file) {
    for (int i = 0; i < 12; ++i) Engine::Runtime::Tick(1.0f / 60);
    EXPECT_TRUE(Win().SaveScreenshot(folder_ / file)) << file;
    return Win().Capture();
  }

  std::unique_ptr<FakeClient> client_;
  TempDir temp_;
  std::filesystem::path folder_;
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
