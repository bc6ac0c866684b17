/*
 * Checks how widgets are greyed by swapping in one shared material, and how they are restored.
 * UiGrey keeps that material in a static member, so Init must have run before a widget can be
 * greyed; the fixture calls it directly, and the last test goes through the first scene load
 * instead.
 */
#include "ui/util/UiGrey.h"

#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Engine::Image;
using OriUI::UiGrey;

class UiGreyTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UiGrey::Init();
  }
};

TEST_F(UiGreyTest, TheGreyMaterialIsOneSharedNeverSavedMaterialOfTheGreyShader) {
  ASSERT_NE(UiGrey::UI_Default_Grey_Mat, nullptr);
  ASSERT_NE(UiGrey::UI_Default_Grey_Mat->shader, nullptr);
  EXPECT_EQ(UiGrey::UI_Default_Grey_Mat->shader->name(), "UI/Default-Grey");
  EXPECT_TRUE(UiGrey::UI_Default_Grey_Mat->dontSave);
}

TEST_F(UiGreyTest, GreyingAndRestoringAWidget) {
  auto* image = Add<Image>(MakeRect("icon"));
  EXPECT_FALSE(UiGrey::IsGrey(image));
  UiGrey::SetGreyMaterail(image, true, nullptr);
  EXPECT_TRUE(UiGrey::IsGrey(image));
  UiGrey::SetGreyMaterail(image, false, nullptr);
  EXPECT_FALSE(UiGrey::IsGrey(image));
  // Restoring means going to the default graphic material; what the widget had before is not
  // remembered.
  EXPECT_EQ(image->material(), Engine::Graphic::DefaultGraphicMaterial());
  // A look-alike material is not the shared one.
  image->SetMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("UI/Default-Grey")));
  EXPECT_FALSE(UiGrey::IsGrey(image));
}

TEST_F(UiGreyTest, DisablingAButtonGreysItsActiveImagesAndEnablingRestoresTheDefault) {
  auto* root = MakeRect("btn");
  auto* button = Add<Engine::Button>(root);
  auto* own = Add<Image>(root);
  auto* custom = Add<Image>(MakeRect("custom", root));
  auto custom_material = std::make_shared<Engine::Material>(Engine::Shader::Find("UI/Default"));
  custom->SetMaterial(custom_material);
  auto* hiddenRect = MakeRect("hidden", root);
  auto* hidden = Add<Image>(hiddenRect);
  // Switched off before the button is greyed, because only images active at that moment are
  // changed.
  hiddenRect->gameObject()->SetActive(false);

  UiGrey::SetBtnDisableGrey(button, false);
  EXPECT_FALSE(button->Interactable());
  EXPECT_TRUE(UiGrey::IsGrey(own));
  EXPECT_TRUE(UiGrey::IsGrey(custom));
  EXPECT_FALSE(UiGrey::IsGrey(hidden)) << "inactive images keep their material";

  UiGrey::SetBtnDisableGrey(button, true, Engine::Color(0.19607843f, 0.19607843f, 0.19607843f, 1));
  EXPECT_TRUE(button->Interactable());
  // The custom image ends on the default material as well, not on the custom_material it started
  // with.
  for (Image* image : {own, custom}) EXPECT_EQ(image->material(), Engine::Graphic::DefaultGraphicMaterial());
  EXPECT_EQ(own->color(), Engine::Color::White()) << "the label colour is not applied";
}

TEST(UiGreyStartTest, TheMaterialIsMadeWhenTheFirstSceneHasLoaded) {
  Engine::Runtime::Reset();
  // Static, so an earlier test may have filled it; it is emptied to make the null check below mean
  // something.
  UiGrey::UI_Default_Grey_Mat.reset();
  // Only arranges for the material to be made later: it is still null until a scene has loaded.
  UiGrey::InitOnFirstScene();
  EXPECT_EQ(UiGrey::UI_Default_Grey_Mat, nullptr);
  Engine::SceneManager::RegisterScene("Menu", [] {});
  Engine::SceneManager::LoadScene("Menu");
  ASSERT_NE(UiGrey::UI_Default_Grey_Mat, nullptr);
  const auto first = UiGrey::UI_Default_Grey_Mat;
  Engine::SceneManager::LoadScene("Menu");
  // The second load must keep the same object, since IsGrey compares against the shared material
  // and widgets greyed earlier would no longer match a new one.
  EXPECT_EQ(UiGrey::UI_Default_Grey_Mat, first) << "made once";
  // Clears the engine state that this test set up itself, as it has no fixture to do so.
  Engine::Runtime::Reset();
}

}  // namespace
