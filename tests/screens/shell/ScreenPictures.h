#pragma once
// The screens drawn for real on a hidden window, at a window preset and in a
// language: a fresh scene with the shell's stacks on the design canvas (over
// a plain ground when asked), each picture saved to the folder named by
// GOMOKU_PICTURES when it is set, else to a temporary one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "engine/Color32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/localization/Localization.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"

namespace Gomoku::Test {

struct Preset {
  const char* name;
  Engine::Vector2 design;
  int width, height;  // the window, half the design
};

inline const Preset kPresets[] = {{"phone", {1080, 1920}, 540, 960}, {"tv", {1920, 1080}, 960, 540}};
inline const OriPlugin::Localization::LanguageEnum kLanguages[] = {
    OriPlugin::Localization::LanguageEnum::zh, OriPlugin::Localization::LanguageEnum::zht,
    OriPlugin::Localization::LanguageEnum::en, OriPlugin::Localization::LanguageEnum::vi,
    OriPlugin::Localization::LanguageEnum::fr};

inline std::string Tag(const Preset& preset, OriPlugin::Localization::LanguageEnum lang) {
  return std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
}

inline constexpr Engine::Color kBackground{0.5f, 0.6f, 0.7f, 1};
inline const Engine::Color32 kPanel{38, 48, 61, 255};

class ScreenPicturesTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    const char* kept = std::getenv("GOMOKU_PICTURES");
    folder_ = kept ? std::filesystem::path(kept) : temp_.Path();
  }

  // A fresh scene with a fresh fake client; `ground` lays the plain
  // background colour under the screens.
  ShellScene OpenScene(const Preset& preset, OriPlugin::Localization::LanguageEnum lang, bool ground) {
    Engine::Runtime::Reset();
    client_ = std::make_unique<FakeClient>();
    Win().Resize(preset.width, preset.height);
    UseLanguage(lang);
    Engine::RectTransform* canvas = MakeCanvas();
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    scaler->referenceResolution = preset.design;
    scaler->Apply();
    if (ground) {
      Engine::RectTransform* background = MakeRect("Background", canvas, {0, 0});
      background->StretchOverParent();
      background->gameObject()->AddComponent<Engine::Image>()->SetColor(kBackground);
    }
    return ShellScene::Build(canvas->gameObject());
  }

  static void Ticks(int frames, float step = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) Engine::Runtime::Tick(step);
  }
  // Saves the window's picture under the file's name and gives it back.
  Engine::Window::Picture Shoot(const std::string& file) {
    EXPECT_TRUE(Win().SaveScreenshot(folder_ / file)) << file;
    return Win().Capture();
  }
  // The picture after that many seconds of frames.
  Engine::Window::Picture Draw(const std::string& file, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Engine::Runtime::Tick(1.0f / 60);
    return Shoot(file);
  }

  std::unique_ptr<FakeClient> client_;
  TempDir temp_;
  std::filesystem::path folder_;
};

}  // namespace Gomoku::Test
