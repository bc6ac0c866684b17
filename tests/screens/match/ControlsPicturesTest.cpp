// The undo question and the preset chat drawn for real on a hidden window
// at both presets in every language. The pictures go to the folder named by
// GOMOKU_PICTURES when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DataFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/match/ChatDialog.h"
#include "screens/match/ControlsComponents.h"
#include "screens/match/LocalUndoDialog.h"
#include "screens/shell/ShellComponents.h"
#include "tests/screens/shell/ShellScene.h"
#include "tests/support/FakeClientServices.h"
#include "tests/screens/shell/ScreenPictures.h"
#include "tests/support/OffscreenWindow.h"
#include "tests/support/TempDir.h"
#include "ui/focus/FocusComponents.h"

namespace Gomoku::Test {
namespace {

using OriPlugin::Localization::LanguageEnum;

const Engine::Color32 kDimmed{51, 61, 71, 255};  // the backdrop at 60 % black over the screen

class ControlsPicturesTest : public ScreenPicturesTest {
 protected:
  void Open(const Preset& preset, LanguageEnum lang) {
    Engine::Runtime::Reset();
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    OriPlugin::Focus::FocusComponents::Register();
    Match::RegisterControlsComponents();
    OpenScene(preset, lang, true);
  }

  Engine::Window::Picture Draw(const std::string& file) {
    Ticks(6);
    return Shoot(file);
  }
};

TEST_F(ControlsPicturesTest, UndoQuestionAndPresetChatAtBothPresetsInEveryLanguage) {
  for (const Preset& preset : {Preset{"phone", {1080, 1920}, 540, 960}, Preset{"tv", {1920, 1080}, 960, 540}}) {
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::vi, LanguageEnum::fr}) {
      const std::string tag = std::string(preset.name) + "-" + std::string(OriPlugin::Localization::LanguageName(lang));
      const int cx = preset.width / 2, cy = preset.height / 2;
      Open(preset, lang);
      Match::LocalUndoDialog::Show(nullptr, nullptr);
      auto picture = Draw("LocalUndoDialog-" + tag + ".png");
      EXPECT_TRUE(Near(picture.At(cx + 200, cy + 70), kPanel)) << tag;  // between the toggle and the buttons
      EXPECT_TRUE(Near(picture.At(4, 4), kDimmed, 4)) << tag;

      Open(preset, lang);
      Match::ChatDialog::Show();
      picture = Draw("ChatDialog-" + tag + ".png");
      EXPECT_TRUE(Near(picture.At(cx, cy - 240), kPanel)) << tag;  // under the title, beside it
      EXPECT_TRUE(Near(picture.At(4, 4), kDimmed, 4)) << tag;
    }
  }
}

}  // namespace
}  // namespace Gomoku::Test
