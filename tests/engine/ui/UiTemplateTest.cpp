/*
 * Parses UI templates from JSON, instantiates them under an 800 x 600 rectangle and checks that
 * widgets, settings and layout come out as written. Parsing and building are separate steps, and a
 * setting the widget does not declare already fails in the first.
 */
#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/TemplateError.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class UiTemplateTest : public UiTest {};

TEST_F(UiTemplateTest, TemplatesBuildWidgetsWithTheirSettings) {
  // The image's id lets the button on the same object name it as its target graphic. Enum settings
  // are given as numbers: type 1 reads back as Sliced and alignment 4 as MiddleCenter. The colour
  // has three parts and still equals Color::Red(), so alpha may be left out.
  auto dialog = Template::Parse(R"({
    "name": "Dialog", "id": "root",
    "transform": {"type": "Engine.RectTransform", "settings": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    "components": [{"type": "Engine.CanvasGroup", "settings": {"alpha": 0.5}}],
    "children": [
      {"name": "Ok", "transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [120, 40], "anchoredPosition": [0, -50]}},
       "components": [
         {"type": "Engine.Image", "id": "bg", "settings": {"color": [1, 0, 0], "type": 1}},
         {"type": "Engine.Button", "settings": {"interactable": false, "targetGraphic": {"component": "bg"}}}]},
      {"name": "Label", "components": [
         {"type": "Engine.Text", "settings": {"text": "确定", "fontSize": 28, "alignment": 4, "raycastTarget": false}}]}
    ]})");
  GameObject* root = dialog->Instantiate(MakeRect("screen", nullptr, {800, 600}));
  EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha, 0.5f);
  auto* ok = root->transform()->Find("Ok");
  auto* image = ok->gameObject()->GetComponent<Image>();
  EXPECT_EQ(image->color(), Color::Red());
  EXPECT_EQ(image->type(), Image::Type::Sliced);
  auto* button = ok->gameObject()->GetComponent<Button>();
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(button->targetGraphic.Get(), image);
  // The cast holds because the template asks for a RectTransform on this child.
  ExpectNear(static_cast<RectTransform*>(ok)->AnchoredPosition(), {0, -50});
  auto* text = root->transform()->Find("Label")->gameObject()->GetComponent<Text>();
  EXPECT_EQ(text->text(), "确定");
  EXPECT_EQ(text->Alignment(), TextAnchor::MiddleCenter);
  EXPECT_FALSE(text->raycastTarget);
}

TEST_F(UiTemplateTest, AStretchedRootPlacesCornerAnchoredChildrenOnItsParentsRectangle) {
  auto screen = Template::Parse(R"({"name": "Screen",
    "transform": {"type": "Engine.RectTransform", "settings": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    "children": [
      {"name": "Back", "transform": {"type": "Engine.RectTransform",
        "settings": {"anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [200, 100], "anchoredPosition": [150, -110]}}}]})");
  GameObject* root = screen->Instantiate(MakeRect("screen", nullptr, {800, 600}));
  auto* back = static_cast<RectTransform*>(root->transform()->Find("Back"));
  ExpectNear(back->AnchoredPosition(), {150, -110});
  // The root stretches over 800 x 600, so its top-left anchor is (-400, 300) from the centre.
  // Adding the anchored position gives (-250, 190); were the root still unsized, the child would
  // land elsewhere.
  ExpectNear(Vector2(back->LocalPosition()), {-400 + 150, 300 - 110});
}

TEST_F(UiTemplateTest, UndeclaredWidgetSettingsAreRefused) {
  EXPECT_THROW(Template::Parse(R"({"components": [{"type": "Engine.Image", "settings": {"shader": "x"}}]})"),
               TemplateError);
}

}  // namespace
}  // namespace Engine
