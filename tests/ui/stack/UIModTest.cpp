// Screen templates found by resource path through the localized loader.
#include "ui/stack/UIMod.h"

#include <gtest/gtest.h>

#include "tests/framework/localization/LocalizationFixture.h"
#include "engine/ResourceError.h"
#include "tests/ui/stack/StackFixture.h"

namespace StackTest {
namespace {

using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::Localization;

// Built on the localization fixture and sets no template loader, so names are resolved through the
// resource files that Write creates.
class UIModTest : public LocalizationTest {
 protected:
  void SetUp() override {
    LocalizationTest::SetUp();
    RegisterScreens();
    notices.clear();
    menu = Engine::GameObject::Create<Engine::RectTransform>("ModMenu")->AddComponent<TestMenu>();
  }
  // The path is given without an extension, as the stack asks for it. The label becomes the
  // template's name as well as the screen's label.
  void Write(const std::string& path, const std::string& label) {
    builtIn_.Write(path + ".prefab", R"({"name": ")" + label +
                                         R"(", "components": [{"type": "Test.Screen", "settings": {"label": ")" + label +
                                         R"("}}]})");
  }
  TestMenu* menu = nullptr;
};

TEST_F(UIModTest, TheLanguagesTemplateComesBeforeThePlainOne) {
  Write("en/UI/MainBoard", "board-en");
  Write("UI/MainBoard", "board");
  Write("UI/TopPanel", "top");
  Localization::Init(LanguageEnum::en);
  menu->Cover({"UI/TopPanel", "UI/MainBoard"}, false, {});
  // The panel has no English file and falls back to the plain one, while the board has both and
  // the "en/" one wins.
  EXPECT_EQ(notices, (Notices{"top:Spawned", "board-en:Spawned", "created:2:active", "top:Show", "board-en:Show"}));
  Localization::Init(LanguageEnum::vi);
  // There is no Vietnamese board, so the plain file is used. Its text says "board", but the
  // template is named after the last part of its path.
  EXPECT_EQ(OriUI::UIMod<>::GetTemplate("UI/MainBoard")->Name(), "MainBoard");
  EXPECT_EQ(OriUI::UIMod<>::GetTemplate("UI/Missing"), nullptr);
}

TEST_F(UIModTest, ABrokenTemplateFileReachesTheCallerWithTheStackUnchanged) {
  Write("UI/TopPanel", "top");
  builtIn_.Write("UI/Broken.prefab", "{not a template");
  menu->Cover({"UI/TopPanel"}, false, {});
  notices.clear();
  // The parse error keeps its own type and is not turned into a UIStackError. The empty notice
  // list shows that loading comes before the open panel is paused.
  EXPECT_THROW(menu->Overlay({"UI/Broken"}, {}), Engine::ResourceError);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(menu->Pages.size(), 1u);
}

}  // namespace
}  // namespace StackTest
