/*
 * Checks the components that adapt texts, images, fonts and visibility to the current language.
 * Most cases build an inactive object, add the widget and the component, fill in the settings and
 * only then activate it, since activation is when the component reads them. The language, the text
 * table and the font hook are shared by the whole process, so a case sets the ones it depends on
 * before activation and TearDown resets them.
 */
#include <gtest/gtest.h>

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/ImageSpriteReassign.h"
#include "framework/localization/LocalizedComponents.h"
#include "framework/localization/ShowByLang.h"
#include "framework/localization/TextFontFix.h"
#include "framework/localization/TextFontReassign.h"
#include "framework/localization/TextHelper.h"
#include "framework/localization/TextLocalizedHelper.h"
#include "tests/engine/ImageFiles.h"
#include "tests/framework/localization/LocalizationFixture.h"

namespace {

using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;
using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::Localization;
using OriPlugin::Localization::LocalizedDict;

class LocalizedComponentsTest : public LocalizationTest {
 protected:
  void TearDown() override {
    // The hook is static and would go on choosing fonts in later tests; the base TearDown does not
    // know of it.
    OriPlugin::UI::TextFontReassign::onFontReq = nullptr;
    LocalizationTest::TearDown();
  }

  // An inactive object, so that settings can be made before the component is created.
  static GameObject* Inactive(const std::string& name) {
    // Created with a RectTransform because the widgets added later are laid out by one.
    auto* object = GameObject::Create<Engine::RectTransform>(name);
    object->SetActive(false);
    return object;
  }
  // The default text differs from every table entry used here, so a text that was left alone can
  // be recognised.
  static Engine::Text* WithText(GameObject* object, const std::string& authored = "authored") {
    auto* text = object->AddComponent<Engine::Text>();
    text->SetText(authored);
    return text;
  }
  void WritePng(const std::string& path, int width) const {
    // As many pixels as the width make an image one pixel high. The width then tells which file
    // was loaded.
    builtIn_.Write(path, Engine::Testing::EncodePng(width, std::vector<Engine::Color32>(size_t(width), {1, 1, 1, 255})));
  }
  void WriteFont(const std::string& path) const {
    // The length is given because the data contains zero bytes; without it the string would end at
    // the first one and be empty. Four escapes and four letters make 8.
    builtIn_.Write(path, std::string("\0\1\0\0font", 8));
  }
};

TEST_F(LocalizedComponentsTest, TextHelpersGiveTheLocalizedTextWhenCreated) {
  LocalizedDict::Ins().Dict = {{"TITLE", "五子棋"}};
  auto* a = Inactive("a");
  auto* aText = WithText(a);
  a->AddComponent<OriLocalization::TextHelper>()->Key = "TITLE";
  auto* b = Inactive("b");
  auto* bText = WithText(b);
  b->AddComponent<OriLocalization::TextHelper>();
  auto* c = Inactive("c");
  auto* cText = WithText(c);
  c->AddComponent<OriPlugin::Localization::TextLocalizedHelper>()->Key = "TITLE";
  // Activated only after every Key is set; a component that started earlier would look up an empty
  // key.
  for (auto* o : {a, b, c}) o->SetActive(true);
  EXPECT_EQ(aText->text(), "五子棋");
  EXPECT_EQ(bText->text(), "authored") << "an empty key leaves the authored text";
  EXPECT_EQ(cText->text(), "五子棋");

  auto* helper = a->GetComponent<OriLocalization::TextHelper>();
  // DebugRecover takes its text from this field and not from the table, so origin comes back
  // although Key is still TITLE.
  helper->OriginStringValue = "origin";
  helper->DebugClean();
  EXPECT_EQ(aText->text(), "");
  // DebugClean removes the font as well as the text.
  EXPECT_EQ(aText->font(), nullptr);
  helper->DebugRecover();
  EXPECT_EQ(aText->text(), "origin");
}

TEST_F(LocalizedComponentsTest, TextLocalizedHelperLogsAMissingWidgetOrKey) {
  LogCapture log;
  auto* bare = Inactive("bare");
  // There is no Text on this object; the helper must log that and return without touching a
  // widget.
  bare->AddComponent<OriPlugin::Localization::TextLocalizedHelper>()->Key = "TITLE";
  bare->SetActive(true);
  EXPECT_TRUE(log.Has(LogLevel::Error, "没有找到Text组件"));
  auto* empty = Inactive("empty");
  auto* text = WithText(empty);
  empty->AddComponent<OriPlugin::Localization::TextLocalizedHelper>();
  empty->SetActive(true);
  // This helper differs from TextHelper: with no key set it still does the look-up, logs the
  // failure and overwrites the authored text with an empty one.
  EXPECT_EQ(text->text(), "");
  EXPECT_TRUE(log.Has(LogLevel::Error, "没有找到相应的本地化字符串:"));
}

TEST_F(LocalizedComponentsTest, ShowByLangShowsOrHidesByTheCurrentLanguage) {
  using Langs = std::vector<LanguageEnum>;
  struct Case {
    Langs langs;
    bool show;
    LanguageEnum current;
    bool active;
  };
  // An object is active exactly when being in the list equals show. With zh and zht listed, show
  // false and en current, both sides are false, so it is active. An empty list therefore hides
  // everywhere with show true and shows everywhere with show false.
  const Case cases[] = {
      {{LanguageEnum::zh, LanguageEnum::zht}, false, LanguageEnum::zh, false},
      {{LanguageEnum::zh, LanguageEnum::zht}, false, LanguageEnum::zht, false},
      {{LanguageEnum::zh, LanguageEnum::zht}, false, LanguageEnum::en, true},
      {{LanguageEnum::zh, LanguageEnum::zht}, true, LanguageEnum::vi, false},
      {{LanguageEnum::vi}, true, LanguageEnum::vi, true},
      {{}, true, LanguageEnum::en, false},
      {{}, false, LanguageEnum::unkonwn, true},
  };
  for (const Case& c : cases) {
    // Must come before activation, because the component compares its list with the language
    // current at that moment.
    Localization::Init(c.current);
    auto* own = Inactive("own");
    // Without Targets the component switches the object it sits on.
    auto* byLang = own->AddComponent<OriPlugin::Localization::ShowByLang>();
    byLang->langs = c.langs;
    byLang->show = c.show;
    own->SetActive(true);
    EXPECT_EQ(own->ActiveSelf(), c.active) << LanguageName(c.current);

    auto* holder = Inactive("holder");
    auto* target = GameObject::Create("target");
    // Starts in the opposite state, so a component that did nothing would fail the check.
    target->SetActive(!c.active);
    auto* forTargets = holder->AddComponent<OriPlugin::Localization::ShowByLang>();
    forTargets->langs = c.langs;
    forTargets->show = c.show;
    // The null entry stands for an unassigned slot and has to be skipped.
    forTargets->Targets = {target, nullptr};
    holder->SetActive(true);
    EXPECT_EQ(target->ActiveSelf(), c.active) << LanguageName(c.current);
    // With Targets set, the component's own object stays active whatever the language.
    EXPECT_TRUE(holder->ActiveSelf());
  }
}

TEST_F(LocalizedComponentsTest, ImageSpriteReassignReadsThroughTheLanguageFolder) {
  // The same path exists in both places with different widths: 4 proves that the en folder was
  // preferred, 2 would mean the plain file.
  WritePng("en/Menu/Start.png", 4);
  WritePng("Menu/Start.png", 2);
  // The atlas has no copy under en, so Logo is found only through the fall-back to the plain path.
  WritePng("Menu/MenuAtlas.png", 2);
  builtIn_.Write("Menu/MenuAtlas.atlas", R"({"sprites": [{"name": "Logo", "rect": [0, 0, 2, 1]}]})");
  Localization::Init(LanguageEnum::en);
  struct Case {
    const char* atlas;
    const char* sprite;
    bool autoResize;
    float width;  // -1 for no sprite
  };
  for (const Case& c : {Case{"", "Menu/Start", true, 4}, Case{"Menu/MenuAtlas", "Logo", true, 2},
                        Case{"Menu/MenuAtlas", "Missing", false, -1}, Case{"Menu/NoAtlas", "Logo", false, -1},
                        Case{"", "Menu/Nothing", true, -1}}) {
    auto* object = Inactive("image");
    auto* image = object->AddComponent<Engine::Image>();
    // A sprite already in place shows that a failed load clears the image and does not leave the
    // old picture. Its width of 9 matches no expected result.
    image->SetSprite(Engine::Sprite::Whole(std::make_shared<Engine::Texture2D>(9, 9)));
    auto* reassign = object->AddComponent<OriPlugin::UI::ImageSpriteReassign>();
    reassign->atlasPath = c.atlas;
    reassign->spriteName = c.sprite;
    reassign->autoResize = c.autoResize;
    object->SetActive(true);
    SCOPED_TRACE(c.sprite);
    if (c.width < 0) {
      EXPECT_EQ(image->sprite(), nullptr);
      // The checks below read through the sprite pointer, so rows without a sprite stop here.
      continue;
    }
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->rect().width, c.width);
    // Both rows that reach this line set autoResize, so the rectangle must take the sprite's
    // width, 4 or 2.
    EXPECT_EQ(image->rectTransform()->SizeDelta().x, c.width);
  }
}

TEST_F(LocalizedComponentsTest, TheStartUpFontHookSwapsChineseDisplayFontsOutsideChinese) {
  WriteFont("Font/zhunYuan.ttf");
  WriteFont("Font/Body.ttf");
  struct Case {
    LanguageEnum lang;
    const char* path;
    const char* font;  // the font's name, "" for none
  };
  // English swaps the display fonts for Arial and Vietnamese for NotoSans, while French and
  // Chinese keep the font asked for. Font/lishu and Font/zuyuan2 are not written above, so a swap
  // does not need the original file. Font/Body is no display font and stays itself even in
  // English.
  const Case cases[] = {
      {LanguageEnum::en, "Font/zhunYuan", "Arial.ttf"}, {LanguageEnum::vi, "Font/lishu", "NotoSans.ttf"},
      {LanguageEnum::en, "Font/zuyuan2", "Arial.ttf"},  {LanguageEnum::en, "Font/Body", "Body"},
      {LanguageEnum::zh, "Font/zhunYuan", "zhunYuan"},  {LanguageEnum::fr, "Font/zhunYuan", "zhunYuan"},
      {LanguageEnum::zh, "Font/None", ""},
  };
  for (const Case& c : cases) {
    Localization::Init(c.lang);
    // Installed before activation, since the component asks the hook when it starts.
    OriPlugin::UI::TextFontReassign::onFontReq = OriPlugin::UI::TextFontReassign::FontReqFor(c.lang);
    auto* object = Inactive("label");
    auto* text = WithText(object);
    // No row expects this name, so a component that kept the authored font would fail. For
    // Font/None the font must even become null.
    text->SetFont(std::make_shared<Engine::Font>("Authored", "authored.ttf"));
    object->AddComponent<OriPlugin::UI::TextFontReassign>()->fontPath = c.path;
    object->SetActive(true);
    const std::string name = text->font() ? text->font()->Name() : "";
    EXPECT_EQ(name, c.font) << c.path << " in " << LanguageName(c.lang);
  }
  // Null means that no hook is needed and fonts load by their own path.
  EXPECT_EQ(OriPlugin::UI::TextFontReassign::FontReqFor(LanguageEnum::zht), nullptr);
}

TEST_F(LocalizedComponentsTest, TextFontFixRefreshesTheTextsOfTheRebuiltFont) {
  WriteFont("Font/Body.ttf");
  auto* root = GameObject::Create<Engine::RectTransform>("panel");
  root->AddComponent<OriPlugin::UI::TextFontFix>();
  auto* label = Inactive("label");
  // The label joins after TextFontFix was added, so a list of texts taken at that moment would
  // miss it.
  label->transform()->SetParent(root->transform());
  auto* text = WithText(label);
  label->AddComponent<OriPlugin::UI::TextFontReassign>()->fontPath = "Font/Body";
  label->SetActive(true);
  ASSERT_NE(text->font(), nullptr);
  // Building the geometry clears the dirty flag. Without this call the text would already be dirty
  // and the checks below would prove nothing.
  text->Geometry();

  const auto other = std::make_shared<Engine::Font>("Other", "other.ttf");
  Engine::Text::FontTextureRebuilt().Invoke(other.get());
  EXPECT_FALSE(text->VerticesDirty()) << "another font";
  Engine::Text::FontTextureRebuilt().Invoke(text->font().get());
  EXPECT_TRUE(text->VerticesDirty());

  // Destroyed at once and not at the end of a frame, so the component must have left the event
  // before the next Invoke.
  Engine::Object::DestroyImmediate(root->GetComponent<OriPlugin::UI::TextFontFix>());
  // The previous rebuild left the text dirty; it is cleared again so that a reaction would show.
  text->Geometry();
  Engine::Text::FontTextureRebuilt().Invoke(text->font().get());
  EXPECT_FALSE(text->VerticesDirty()) << "no longer listening";
}

TEST_F(LocalizedComponentsTest, TemplatesCarryTheLocalizedComponents) {
  // Both registrations come before the template is used, because it names its components by type
  // string.
  Engine::RegisterUiComponents();
  OriPlugin::Localization::RegisterLocalizedComponents();
  builtIn_.Write("zht/ClientScriptText.json", R"({"START": "開始"})");
  // The order matters: Load picks the folder from the current language, and the helper looks up
  // START while the template is instantiated.
  Localization::Init(LanguageEnum::zht);
  LocalizedDict::Ins().Load("ClientScriptText");
  auto tmpl = Engine::Template::Parse(R"({
    "name": "Menu",
    "children": [
      {"name": "Start", "components": [
        {"type": "Engine.Text", "settings": {"text": "Start"}},
        {"type": "OriPlugin.Localization.TextLocalizedHelper", "settings": {"Key": "START"}}]},
      {"name": "ChineseOnly", "components": [
        {"type": "OriPlugin.Localization.ShowByLang", "settings": {"langs": [1000, 1001], "show": true}}]}
    ]})");
  auto* menu = tmpl->Instantiate();
  EXPECT_EQ(menu->transform()->Find("Start")->gameObject()->GetComponent<Engine::Text>()->text(), "開始");
  // 1001 is zht, the current language, so the list matches and show keeps the object active.
  EXPECT_TRUE(menu->transform()->Find("ChineseOnly")->gameObject()->ActiveSelf());
}

}  // namespace
