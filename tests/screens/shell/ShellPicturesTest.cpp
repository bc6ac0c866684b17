// The shell's screens drawn for real on a hidden window at both presets in
// every language: the dialog's panel in the middle over a darkened screen,
// the toast's band, the busy indicator's panel, the settings, language and
// description dialogs. The pictures go to the
// folder named by GOMOKU_PICTURES when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DataFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/LocalizedUtil.h"
#include "screens/shell/AudioManager.h"
#include "screens/shell/ChooseLangDialog.h"
#include "screens/shell/CommonDialog.h"
#include "screens/shell/CommonTip.h"
#include "screens/shell/ConnectDialog.h"
#include "screens/shell/IntroDialog.h"
#include "screens/shell/SettingDialog.h"
#include "screens/shell/ShellComponents.h"
#include "screens/shell/WaitTip.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::LocalizedUtil;

constexpr Engine::Color kBackground{0.5f, 0.6f, 0.7f, 1};
const Engine::Color32 kPanel{38, 48, 61, 255};

struct Preset {
  const char* name;
  Engine::Vector2 design;
  int width, height;  // the window, half the design
};

const Preset kPresets[] = {{"phone", {1080, 1920}, 540, 960}, {"tv", {1920, 1080}, 960, 540}};
const LanguageEnum kLanguages[] = {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi,
                                   LanguageEnum::fr};

std::string Tag(const Preset& preset, LanguageEnum lang) {
  return std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
}

class ShellPicturesTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    const char* kept = std::getenv("GOMOKU_PICTURES");
    folder_ = kept ? std::filesystem::path(kept) : temp_.Path();
  }

  ShellScene Open(const Preset& preset, LanguageEnum lang) {
    Engine::Runtime::Reset();
    client_ = std::make_unique<FakeClient>();
    Win().Resize(preset.width, preset.height);
    UseLanguage(lang);
    Engine::RectTransform* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    scaler->referenceResolution = preset.design;
    scaler->Apply();
    Engine::RectTransform* background = MakeRect("Background", canvas, {0, 0});
    background->StretchOverParent();
    background->gameObject()->AddComponent<Engine::Image>()->SetColor(kBackground);
    return ShellScene::Build(canvas->gameObject());
  }

  Engine::Window::Picture Draw(const std::string& file, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Engine::Runtime::Tick(1.0f / 60);
    EXPECT_TRUE(Win().SaveScreenshot(folder_ / file)) << file;
    return Win().Capture();
  }

  std::unique_ptr<FakeClient> client_;
  TempDir temp_;
  std::filesystem::path folder_;
};

TEST_F(ShellPicturesTest, DialogsToastAndBusyIndicatorAtBothPresetsInEveryLanguage) {
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      const int cx = preset.width / 2, cy = preset.height / 2;
      Open(preset, lang);
      Shell::CommonDialog::Show(LocalizedUtil::t("ConnectDialog_Title_Text"), LocalizedUtil::t("MOD_NETWORK_START_4"),
                                LocalizedUtil::t("COMMON_DIALOG"), LocalizedUtil::t("MOD_NETWORK_START_2"), nullptr,
                                nullptr);
      auto picture = Draw("CommonDialog-" + tag + ".png", 0.1f);
      EXPECT_TRUE(Near(picture.At(cx, cy + 20), kPanel)) << tag;
      EXPECT_TRUE(Near(picture.At(4, 4), {51, 61, 71, 255}, 4)) << tag;  // the backdrop darkens the screen to 40 %

      Open(preset, lang);
      Shell::ConnectDialog::Show(nullptr);
      picture = Draw("ConnectDialog-" + tag + ".png", 0.1f);
      EXPECT_TRUE(Near(picture.At(cx, cy + 10), kPanel)) << tag;

      Open(preset, lang);
      Shell::CommonTip::Show(LocalizedUtil::t("MOD_NETWORK_START_4"));
      picture = Draw("CommonTip-" + tag + ".png", 0.5f);
      EXPECT_TRUE(Near(picture.At(8, cy - 160), {128, 153, 178, 255}, 4)) << tag;  // beside the band
      EXPECT_TRUE(Near(picture.At(cx - 200, cy - 160 - 25), {28, 34, 39, 255}, 6)) << tag;  // the band, under the line

      Open(preset, lang);
      Shell::WaitTip::Show();
      picture = Draw("WaitTip-" + tag + ".png", 1.3f);
      EXPECT_TRUE(Near(picture.At(cx - 100, cy + 30), kPanel, 4)) << tag;
    }
  }
}

// Each dialog's panel, seen just inside its upper left corner (the window is
// half the design, so half of the panel's half size from the middle).
TEST_F(ShellPicturesTest, SettingsLanguageAndDescriptionAtBothPresetsInEveryLanguage) {
  struct Dialog {
    const char* name;
    void (*show)();
    int halfWidth, halfHeight;  // of the panel, in window pixels
  };
  const Dialog dialogs[] = {{"SettingDialog", Shell::SettingDialog::Show, 245, 250},
                            {"ChooseLangDialog", Shell::ChooseLangDialog::Show, 225, 225},
                            {"IntroDialog", Shell::IntroDialog::Show, 240, 250}};
  for (const Preset& preset : kPresets) {
    for (LanguageEnum lang : kLanguages) {
      for (const Dialog& dialog : dialogs) {
        Open(preset, lang);
        Shell::AudioManager::Create();
        dialog.show();
        const std::string file = std::string(dialog.name) + "-" + Tag(preset, lang) + ".png";
        const auto picture = Draw(file, 0.1f);
        const int cx = preset.width / 2, cy = preset.height / 2;
        EXPECT_TRUE(Near(picture.At(cx - dialog.halfWidth + 6, cy + dialog.halfHeight - 6), kPanel)) << file;
        EXPECT_TRUE(Near(picture.At(4, 4), {51, 61, 71, 255}, 4)) << file;  // the backdrop
      }
    }
  }
}

}  // namespace
}  // namespace Gomoku::Test
