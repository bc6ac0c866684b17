/*
 * Covers number formatting from a table and a set of small UI components: sorting depth, text
 * fitting by language, objects that outlive scene loads and the refresh of rebuilt fonts. Most
 * component tests follow one path: build objects, set the fields, run a frame and look at what the
 * component changed in its neighbours. The language and the UIFontDirty instance are static state
 * that outlives a single object, so their handling between uses is part of what the tests take
 * care of.
 */
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/util/AutoTextSize.h"
#include "ui/util/DontDestroyThis.h"
#include "ui/util/FastIntToString.h"
#include "ui/util/SceneObjectExtension.h"
#include "ui/util/UIDepth.h"
#include "ui/util/UIFontDirty.h"

namespace {

using OriPlugin::Localization::LanguageEnum;
using OriPlugin::Localization::Localization;
using OriUI::FastIntToString;

TEST(FastIntToStringTest, SmallNumbersComeFromTheTable) {
  EXPECT_EQ(FastIntToString::ToStringFast(100), "100");
  EXPECT_EQ(FastIntToString::ToStringFast(-100), "-100");
  EXPECT_EQ(FastIntToString::ToStringFast(0), "0");
  EXPECT_EQ(FastIntToString::ToStringFast(101), "101");
  EXPECT_EQ(FastIntToString::ToStringFast(-101), "-101");
  // The table spans -100 to 100. Within it the same stored string is handed out each time, so the
  // two pointers are equal; outside it Cached gives null and ToStringFast still formats the
  // number.
  ASSERT_NE(FastIntToString::Cached(100), nullptr);
  EXPECT_EQ(FastIntToString::Cached(100), FastIntToString::Cached(100));
  EXPECT_EQ(FastIntToString::Cached(101), nullptr);
  EXPECT_EQ(FastIntToString::Cached(-101), nullptr);
}

class UiUtilComponentsTest : public UiTest {
 protected:
  // The language is static and would carry over from the text size test, so it is set back here.
  void TearDown() override {
    Localization::SetLanguage(LanguageEnum::unkonwn);
    UiTest::TearDown();
  }
};

TEST_F(UiUtilComponentsTest, GetOrAddComponentAddsOnlyWhenMissing) {
  auto* object = Engine::GameObject::Create("o");
  auto* canvas = OriUI::SceneObjectExtension::GetOrAddComponent<Engine::Canvas>(*object);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(OriUI::SceneObjectExtension::GetOrAddComponent<Engine::Canvas>(*object), canvas);
  // Counts the components as well, since a second canvas could be added even while the first one
  // is returned.
  EXPECT_EQ(object->GetComponents<Engine::Canvas>().size(), 1u);
}

TEST_F(UiUtilComponentsTest, UIDepthSortsThroughACanvasOrTheActiveRenderers) {
  auto* ui = MakeRect("ui");
  auto* depth = Add<OriUI::UIDepth>(ui);
  depth->order = 7;

  auto* world = Engine::GameObject::Create("stone")->transform();
  auto* shown = world->gameObject()->AddComponent<Engine::MeshRenderer>();
  auto* childObject = Engine::GameObject::Create("child");
  childObject->transform()->SetParent(world);
  auto* hidden = childObject->AddComponent<Engine::MeshRenderer>();
  // Inactive renderers are left out, so this one keeps its sorting order of 0.
  childObject->SetActive(false);
  auto* worldDepth = world->gameObject()->AddComponent<OriUI::UIDepth>();
  worldDepth->order = 3;
  // Chooses the other route: the order goes to the renderers of the object and its children, and
  // no canvas is added.
  worldDepth->isUI = false;

  // The depth is applied when the components start, so the order fields can still be set after
  // adding them, up to this frame.
  Engine::Runtime::Tick(0.1f);
  auto* canvas = ui->gameObject()->GetComponent<Engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 7);
  EXPECT_EQ(shown->sortingOrder, 3);
  EXPECT_EQ(hidden->sortingOrder, 0);
  EXPECT_EQ(world->gameObject()->GetComponent<Engine::Canvas>(), nullptr);
}

TEST_F(UiUtilComponentsTest, AutoTextSizeFitsByLanguage) {
  struct Case {
    LanguageEnum lang;
    bool bestFit;
    int minSize;
  };
  // Each text starts with best fit on and a minimum of 12. For the first three languages the
  // minimum drops to 0, for the two Chinese ones best fit is switched off and the minimum stays,
  // and fr is left as it was.
  for (const Case& c : {Case{LanguageEnum::unkonwn, true, 0}, Case{LanguageEnum::en, true, 0},
                        Case{LanguageEnum::vi, true, 0}, Case{LanguageEnum::zh, false, 12},
                        Case{LanguageEnum::zht, false, 12}, Case{LanguageEnum::fr, true, 12}}) {
    // The language must be set before the frame below, in which the component reads it.
    Localization::Init(c.lang);
    auto* rect = MakeRect("label");
    auto* text = Add<Engine::Text>(rect);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(12);
    Add<UI::Scripts::Misc::AutoTextSize>(rect);
    Engine::Runtime::Tick(0.1f);
    EXPECT_EQ(text->ResizeTextForBestFit(), c.bestFit) << OriPlugin::Localization::LanguageName(c.lang);
    EXPECT_EQ(text->ResizeTextMinSize(), c.minSize) << OriPlugin::Localization::LanguageName(c.lang);
  }
}

TEST_F(UiUtilComponentsTest, DontDestroyThisSurvivesSceneLoads) {
  // The scene builders capture these by reference and fill them when a scene loads. A Ref turns
  // false when its object is destroyed, so each one tells who survived.
  Engine::Ref<Engine::GameObject> kept, keptChild, madeByMenu, plain, gameRoot;
  Engine::SceneManager::RegisterScene("Menu", [&] {
    madeByMenu = Engine::GameObject::Create("Client");
    madeByMenu->AddComponent<OriUI::DontDestroyThis>();
    plain = Engine::GameObject::Create("MenuRoot");
  });
  Engine::SceneManager::RegisterScene("Game", [&] { gameRoot = Engine::GameObject::Create("GameRoot"); });
  kept = Engine::GameObject::Create("Root");
  kept->AddComponent<OriUI::DontDestroyThis>();
  keptChild = Engine::GameObject::Create("Child");
  keptChild->transform()->SetParent(kept->transform(), false);

  ASSERT_TRUE(Engine::SceneManager::LoadScene("Menu"));
  // The second load is the real test for madeByMenu: the Menu scene that created it goes away, and
  // plain goes with it.
  ASSERT_TRUE(Engine::SceneManager::LoadScene("Game"));
  EXPECT_TRUE(kept);
  EXPECT_TRUE(keptChild) << "the kept object keeps its children";
  EXPECT_TRUE(madeByMenu) << "kept across the load that follows its own scene";
  EXPECT_FALSE(plain);
  EXPECT_TRUE(gameRoot);

  ASSERT_TRUE(Engine::SceneManager::Restart("Menu"));  // a restart builds everything anew
  EXPECT_FALSE(kept);
  EXPECT_FALSE(keptChild);
}

TEST_F(UiUtilComponentsTest, OnlyOneUIFontDirtyLives) {
  auto* first = Engine::GameObject::Create("a")->AddComponent<OriUI::UIFontDirty>();
  auto* secondObject = Engine::GameObject::Create("b");
  secondObject->AddComponent<OriUI::UIFontDirty>();
  Engine::Ref<Engine::GameObject> second(secondObject);
  // The extra instance is removed together with its game object, not just the component, and this
  // is only seen after a frame.
  Engine::Runtime::Tick(0.1f);
  EXPECT_FALSE(second);
  EXPECT_EQ(OriUI::UIFontDirty::m_Instance.Get(), first);
  // Destroyed at once, with no frame in between, so the third one is added while m_Instance still
  // refers to a dead object. It must take over and not be treated as a duplicate.
  Engine::Object::DestroyImmediate(first->gameObject());
  auto* third = Engine::GameObject::Create("c")->AddComponent<OriUI::UIFontDirty>();
  EXPECT_EQ(OriUI::UIFontDirty::m_Instance.Get(), third) << "a destroyed instance no longer counts";
}

TEST_F(UiUtilComponentsTest, UIFontDirtyRefreshesEachRebuiltFontOncePerFrame) {
  auto* dirty = Engine::GameObject::Create("fonts")->AddComponent<OriUI::UIFontDirty>();
  auto font = std::make_shared<Engine::Font>("Title", "title.ttf");
  auto other = std::make_shared<Engine::Font>("Body", "body.ttf");
  auto* text = Add<Engine::Text>(MakeRect("label"));
  text->SetFont(font);
  Engine::Runtime::Tick(0.1f);  // starts and subscribes
  // Building the geometry clears the dirty flag, so a flag seen later must come from the font
  // refresh.
  text->Geometry();
  ASSERT_FALSE(text->VerticesDirty());

  // Three events make two entries: the repeated one for the same font falls into the entry it
  // already has, which is only marked as needing an update.
  Engine::Text::FontTextureRebuilt().Invoke(font.get());
  Engine::Text::FontTextureRebuilt().Invoke(font.get());
  Engine::Text::FontTextureRebuilt().Invoke(other.get());
  EXPECT_EQ(dirty->FontUpdateList().size(), 2u);
  EXPECT_TRUE(dirty->FontUpdateList()[0].NeedUpdate());
  // The refresh waits for the frame: texts using a marked font are made dirty once, and then the
  // marks are cleared.
  Engine::Runtime::Tick(0.1f);
  EXPECT_TRUE(text->VerticesDirty());
  EXPECT_FALSE(dirty->FontUpdateList()[0].NeedUpdate());
  EXPECT_FALSE(dirty->FontUpdateList()[1].NeedUpdate());

  text->Geometry();
  Engine::Runtime::Tick(0.1f);
  EXPECT_FALSE(text->VerticesDirty()) << "nothing rebuilt, nothing refreshed";
  // Entries stay in the list after their update, in the order in which the fonts were first
  // reported.
  EXPECT_EQ(dirty->FontUpdateList()[1].font(), other.get());
}

}  // namespace
