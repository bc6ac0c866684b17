// Every screen template of the game, at both presets and in every language
// of the text tables, holds the layout rules; and the rules catch each fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/DataFolders.h"
#include "engine/Runtime.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LanguageEnum.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedComponents.h"
#include "screens/match/MatchComponents.h"
#include "screens/shell/ShellComponents.h"
#include "ui/effects/EffectsComponents.h"
#include "ui/focus/FocusComponents.h"
#include "tests/templates/LayoutCheck.h"
#include "tests/screens/shell/ShellScene.h"

namespace Gomoku::Test {
namespace {

namespace fs = std::filesystem;
using OriPlugin::Localization::LanguageEnum;

// One upright and one wide screen, in the units of the layout.
constexpr Engine::Vector2 kPhone{1080, 1920}, kTv{1920, 1080};

// Gives each test a freshly reset engine that knows the component types the templates name, so
// that Template can build them.
class TemplateLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Runtime::Reset();
    Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
    Engine::RegisterUiComponents();
    OriPlugin::Localization::RegisterLocalizedComponents();
    Shell::RegisterShellComponents();
    Match::RegisterMatchComponents();
    OriUI::RegisterEffectsComponents();
    OriPlugin::Focus::FocusComponents::Register();
  }
  void TearDown() override { Engine::Runtime::Reset(); }
};

// The languages that have text tables.
std::vector<LanguageEnum> Languages() {
  std::vector<LanguageEnum> found;
  // A language that is listed but has no UIPrefabText.json in its folder is left out, so it is not
  // checked.
  for (const auto& [lang, folder] : OriPlugin::Localization::Localization::LanguagePath())
    if (fs::exists(fs::path(GOMOKU_RES_DIR) / folder / "UIPrefabText.json")) found.push_back(lang);
  return found;
}

TEST_F(TemplateLayoutTest, EveryScreenTemplateFitsBothPresetsInEveryLanguage) {
  const std::vector<LanguageEnum> languages = Languages();
  // Stops the test here, because front() below needs at least one language. It also catches a
  // resource folder in which tables are missing, which would otherwise just mean fewer checks.
  ASSERT_GE(languages.size(), 4u);
  std::vector<std::string> problems;
  int checked = 0;
  UseLanguage(languages.front());
  for (const auto& file : fs::directory_iterator(fs::path(GOMOKU_RES_DIR) / "UI")) {
    // The directory gives its files in no fixed order, so each problem carries the name of its
    // template.
    if (file.path().extension() != ".prefab") continue;
    const std::string name = "UI/" + file.path().stem().string();
    // A trial instance, built only to see whether the root has a RectTransform. It is destroyed at
    // once, after the answer is stored, so it is gone when the real checks run.
    Engine::GameObject* probe = Engine::Template::Load(name)->Instantiate();
    const bool screen = probe->GetComponent<Engine::RectTransform>() != nullptr;
    Engine::Object::DestroyImmediate(probe);
    if (!screen) continue;  // a mask or a mesh, not a screen
    for (LanguageEnum lang : languages) {
      // Set before LayoutProblems builds its instance and compares the keys with the dictionary.
      UseLanguage(lang);
      for (Engine::Vector2 preset : {kPhone, kTv}) {
        // The prefix names the template, the language and the size, such as 1080x1920, since one
        // template is checked several times and may fail in just one combination.
        const std::string where = name + " (" + std::string(OriPlugin::Localization::LanguageName(lang)) + ", " +
                                  std::to_string(static_cast<int>(preset.x)) + "x" +
                                  std::to_string(static_cast<int>(preset.y)) + "): ";
        for (const std::string& problem : LayoutProblems(*Engine::Template::Load(name), preset))
          problems.push_back(where + problem);
        ++checked;
      }
    }
  }
  // Without this, a folder with no screen template would leave the list of problems empty and the
  // test would pass.
  EXPECT_GT(checked, 0);
  // Compared with an empty list rather than tested with empty(), so that a failure prints the
  // problems themselves.
  EXPECT_EQ(problems, std::vector<std::string>{});
}

// Proves that the rules can fail, and that they stay quiet where they should. One template holds
// both the faults and near misses that differ from them in a single point.
TEST_F(TemplateLayoutTest, TheCheckFindsEachFault) {
  UseLanguage(LanguageEnum::en);
  // Long and Fitted have the same sentence and box and differ in best fit. Across the screen, A
  // covers -100 to 100, B 50 to 250 and Far 400 to 600. C and E cover exactly the same area on two
  // hidden pages, while D, on the page of C, covers half of it.
  const auto templ = Engine::Template::Parse(R"({"name": "Bad",
    "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [600, 400]}},
    "children": [
      {"name": "Long", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [200, 40]}},
       "components": [{"type": "Engine.Text", "settings": {"text": "A sentence far too long for its small box", "fontSize": 36}}]},
      {"name": "Fitted", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [200, 40]}},
       "components": [{"type": "Engine.Text", "settings": {"text": "A sentence far too long for its small box",
         "fontSize": 36, "resizeTextForBestFit": true, "resizeTextMinSize": 4, "resizeTextMaxSize": 36}}]},
      {"name": "Missing", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [300, 60]}},
       "components": [{"type": "Engine.Text"},
         {"type": "OriPlugin.Localization.TextLocalizedHelper", "settings": {"Key": "NoSuchKey_Text"}}]},
      {"name": "A", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [200, 100]}},
       "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]},
      {"name": "B", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [200, 100], "anchoredPosition": [150, 0]}},
       "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]},
      {"name": "Page1", "active": false, "transform": {"type": "Engine.RectTransform"}, "children": [
        {"name": "C", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [200, 100], "anchoredPosition": [0, 300]}},
         "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]},
        {"name": "D", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [200, 100], "anchoredPosition": [100, 300]}},
         "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]}]},
      {"name": "Page2", "active": false, "transform": {"type": "Engine.RectTransform"}, "children": [
        {"name": "E", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [200, 100], "anchoredPosition": [0, 300]}},
         "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]}]},
      {"name": "Far", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [200, 100], "anchoredPosition": [500, 0]}},
       "components": [{"type": "Engine.Image"}, {"type": "Engine.Button"}]}]})");
  // The screen reaches from -540 to 540 across, so Far, which ends at 600, sticks out by 60.
  const std::vector<std::string> problems = LayoutProblems(*templ, {1080, 1920});
  // Searches for a part of a message, so the expectations can leave out its end, such as the text
  // that does not fit.
  const auto has = [&](const std::string& text) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("Bad/Long: text does not fit")) << ::testing::PrintToString(problems);
  // Matches the path alone, so any problem reported for Fitted would fail the test.
  EXPECT_FALSE(has("Bad/Fitted"));
  EXPECT_TRUE(has("Bad/Missing: no text for key NoSuchKey_Text"));
  // Each pair is compared once and reported with the earlier button first, so the names must stand
  // in template order.
  EXPECT_TRUE(has("Bad/A overlaps Bad/B"));
  // B ends at 250 and Far starts at 400, so they do not touch.
  EXPECT_FALSE(has("Bad/B overlaps Bad/Far"));
  EXPECT_TRUE(has("Bad/Page1/C overlaps Bad/Page1/D"));  // one page
  EXPECT_FALSE(has("Bad/Page1/C overlaps Bad/Page2/E"));  // pages that never show together
  EXPECT_TRUE(has("Bad/Far: off the screen"));
  EXPECT_FALSE(has("Bad/A: off the screen"));
}

}  // namespace
}  // namespace Gomoku::Test
