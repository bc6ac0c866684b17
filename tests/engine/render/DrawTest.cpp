// The UI object model drawn offscreen, checked at chosen pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Font.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "tests/support/OffscreenWindow.h"

namespace Engine {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
// The canvas origin falls on this pixel. The tests add canvas offsets to it directly, as one
// canvas unit is one pixel here and Picture::At counts y upwards like the canvas.
constexpr int kCx = OffscreenWindowTest::kWidth / 2, kCy = OffscreenWindowTest::kHeight / 2;

std::shared_ptr<Texture2D> Solid(Color32 colour, int size = 4) {
  auto texture = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) texture->SetPixel(x, y, colour);
  // Apply follows the last SetPixel, as it hands the finished pixels on for drawing.
  texture->Apply();
  return texture;
}

// Opaque inside the inscribed circle, transparent outside.
std::shared_ptr<Sprite> Disc(int size = 64) {
  auto texture = std::make_shared<Texture2D>(size, size);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distances are taken from pixel centres. At size 64 the radius is 32: pixel (0, 32) gives
      // 992.25 + 0.25, below 1024, and is opaque, while the corner (0, 0) gives 1984.5 and is
      // transparent.
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      // Both colours are white, so the shape lies in the alpha alone.
      texture->SetPixel(x, y, dx * dx + dy * dy < r * r ? Color32{255, 255, 255, 255} : Color32{255, 255, 255, 0});
    }
  texture->Apply();
  return std::make_shared<Sprite>("disc", texture, Rect{0, 0, float(size), float(size)});
}

// Builds the graphics for the tests below on top of the offscreen window. Each helper makes a
// rectangle under the given parent, adds one graphic to it and returns that graphic for further
// changes. Siblings draw in the order of creation, so the order of the helper calls decides what
// covers what.
class DrawTest : public OffscreenWindowTest {
 protected:
  Image* AddImage(Transform* parent, Vector2 size, Color tint, Vector2 at = {0, 0}) {
    auto* image = MakeRect("image", parent, size, at)->gameObject()->AddComponent<Image>();
    image->SetColor(tint);
    return image;
  }
  RawImage* AddRaw(Transform* parent, Vector2 size, std::shared_ptr<Texture2D> texture, Color tint) {
    auto* raw = MakeRect("raw", parent, size)->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(std::move(texture));
    raw->SetColor(tint);
    return raw;
  }
  Text* AddText(Transform* parent, Vector2 size, const std::string& content, int fontSize = 32) {
    auto* text = MakeRect("text", parent, size)->gameObject()->AddComponent<Text>();
    text->SetText(content);
    text->SetFontSize(fontSize);
    text->SetColor(Color::White());
    return text;
  }
};

TEST_F(DrawTest, ImagesDrawTheirTextureTimesTheirTintWhereTheyStand) {
  RectTransform* canvas = MakeCanvas();
  AddRaw(canvas, {80, 80}, Solid({200, 100, 50, 255}), {0.5f, 1, 1, 1});
  AddImage(canvas, {20, 20}, Color::Blue(), {70, 70});
  const Window::Picture picture = Win().Capture();
  // Each channel is multiplied by its own tint: 200 * 0.5 = 100, while 100 and 50 keep their
  // values under a tint of 1.
  EXPECT_TRUE(Near(picture.At(kCx, kCy), {100, 100, 50, 255}));
  // The square of 80 reaches 40 pixels from the centre, so 39 is still inside it and 41 is not.
  EXPECT_TRUE(Near(picture.At(kCx + 39, kCy - 39), {100, 100, 50, 255}));
  EXPECT_TRUE(Near(picture.At(kCx + 41, kCy), kBlack));  // just right of the image
  EXPECT_TRUE(Near(picture.At(kCx + 70, kCy + 70), {0, 0, 255, 255}));
}

TEST_F(DrawTest, TheGreyMaterialDrawsTheLuminanceOfTheColour) {
  RectTransform* canvas = MakeCanvas();
  Image* button = AddImage(canvas, {100, 100}, Color::Red());
  button->SetMaterial(std::make_shared<Material>(Shader::Find("UI/Default-Grey")));
  // Pure red has the usual luminance weight of 0.299, and 255 * 0.299 rounds to 76 in all three
  // channels.
  EXPECT_TRUE(Near(Win().Capture().At(kCx, kCy), {76, 76, 76, 255}));
}

TEST_F(DrawTest, FilledImageDrawsOnlyItsFraction) {
  RectTransform* canvas = MakeCanvas();
  Image* bar = AddImage(canvas, {100, 40}, Color::White());
  bar->SetSprite(std::make_shared<Sprite>("bar", Solid({0, 255, 0, 255}), Rect{0, 0, 4, 4}));
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  // The bar runs from -50 to 50, so half of it filled from the left ends at the centre: -25 is
  // green and 25 shows the background.
  bar->SetFillAmount(0.5f);
  const Window::Picture picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx - 25, kCy), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(picture.At(kCx + 25, kCy), kBlack));
}

TEST_F(DrawTest, ARectangleMaskClipsItsChildren) {
  RectTransform* canvas = MakeCanvas();
  Image* mask = AddImage(canvas, {60, 60}, Color::White());
  // With its own graphic hidden, the mask still clips, but its white never reaches the picture.
  mask->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  AddImage(mask->transform(), {160, 160}, Color::Green());
  AddImage(canvas, {20, 20}, Color::Blue(), {70, 0});  // after the mask: not clipped
  const Window::Picture picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx, kCy), {0, 255, 0, 255}));
  // The mask reaches 30 pixels from the centre and the green child 80. The point at 28 is inside
  // both; those at 45 are inside the child alone and must stay black.
  EXPECT_TRUE(Near(picture.At(kCx + 28, kCy - 28), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(picture.At(kCx + 45, kCy), kBlack));
  EXPECT_TRUE(Near(picture.At(kCx, kCy + 45), kBlack));
  EXPECT_TRUE(Near(picture.At(kCx + 70, kCy), {0, 0, 255, 255}));
}

// The disc has a radius of 60 here. The point (50, 0) lies inside it, while (-50, -50) is about 71
// away and is cut off although the red child's rectangle covers it. The blue square is about 78
// away and shows that the clipping ends with the mask's children.
TEST_F(DrawTest, AShapedMaskLetsChildrenDrawOnlyInsideItsShape) {
  RectTransform* canvas = MakeCanvas();
  Image* mask = AddImage(canvas, {120, 120}, Color::White());
  mask->SetSprite(Disc());
  mask->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  AddImage(mask->transform(), {120, 120}, Color::Red());
  AddImage(canvas, {20, 20}, Color::Blue(), {55, 55});  // in the disc's corner, after the mask
  const Window::Picture picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx, kCy), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(picture.At(kCx + 50, kCy), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(picture.At(kCx - 50, kCy - 50), kBlack));  // inside the rectangle, outside the disc
  EXPECT_TRUE(Near(picture.At(kCx + 55, kCy + 55), {0, 0, 255, 255}));
}

TEST_F(DrawTest, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
  RectTransform* canvas = MakeCanvas();
  RectTransform* outer = MakeRect("outer", canvas, {200, 200});
  // A group's alpha applies to what lies below it, so the two squares differ only in depth. Over
  // black, one group gives 255 * 0.5, about 128, and two give 255 * 0.25, about 64.
  outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  AddImage(outer, {40, 40}, Color::White(), {-50, 0});
  RectTransform* inner = MakeRect("inner", outer, {200, 200});
  inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  AddImage(inner, {40, 40}, Color::White(), {50, 0});
  const Window::Picture picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx - 50, kCy), {128, 128, 128, 255}));
  EXPECT_TRUE(Near(picture.At(kCx + 50, kCy), {64, 64, 64, 255}));
}

TEST_F(DrawTest, CanvasesDrawInSortingOrderAndGraphicsInHierarchyOrder) {
  // The canvas with the higher order is made first, so creation order alone would put the blue
  // over the red and fail the first check.
  RectTransform* top = MakeCanvas(1, "top");
  AddImage(top, {100, 100}, Color::Red());
  RectTransform* bottom = MakeCanvas(0, "bottom");
  AddImage(bottom, {160, 160}, Color::Blue());
  AddImage(bottom, {20, 20}, Color::Green(), {70, 70});  // a later sibling over the blue
  Window::Picture picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx, kCy), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(picture.At(kCx + 70, kCy + 70), {0, 255, 0, 255}));
  // Changing the order between two captures must take effect without rebuilding the canvas.
  top->gameObject()->GetComponent<Canvas>()->sortingOrder = -1;
  picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx, kCy), {0, 0, 255, 255}));
}

// The bounding box of the pixels brighter than the background.
struct Ink {
  // The minimum starts above and the maximum below any pixel coordinate, so the first pixel found
  // sets all four. With no ink the box stays inside out, so check the count before trusting its
  // edges.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
};
Ink FindInk(const Window::Picture& picture) {
  Ink ink;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Color32 p = picture.At(x, y);
      // The sum of the channels must reach 288. White text gives 765, but pure red gives only 255
      // and does not count, so this search suits light text and not saturated colours.
      if (p.r + p.g + p.b < 3 * 96) continue;
      ++ink.count;
      ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
      ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
    }
  return ink;
}

TEST_F(DrawTest, TextInksInsideItsRectangleByItsAlignment) {
  RectTransform* canvas = MakeCanvas();
  Text* text = AddText(canvas, {160, 60}, "Hello", 32);
  text->SetAlignment(TextAnchor::UpperLeft);
  Ink ink = FindInk(Win().Capture());
  // Stops here when nothing was drawn, as the edges of an empty box would only give confusing
  // failures below.
  ASSERT_GT(ink.count, 50);
  EXPECT_GE(ink.x0, kCx - 80);
  EXPECT_LT(ink.x0, kCx - 70);  // starts at the left edge
  EXPECT_LE(ink.y1, kCy + 30);
  EXPECT_LT(ink.x1, kCx);  // "Hello" at 32 px is under 80 px wide
  text->SetAlignment(TextAnchor::MiddleRight);
  ink = FindInk(Win().Capture());
  EXPECT_LE(ink.x1, kCx + 80);
  EXPECT_GT(ink.x1, kCx + 70);
  // The word is narrower than half the rectangle, so when it is set to the right its first pixel
  // must lie past the centre.
  EXPECT_GT(ink.x0, kCx);
}

TEST_F(DrawTest, ALongTextWrapsIntoLinesAtWordBoundaries) {
  RectTransform* canvas = MakeCanvas();
  Text* text = AddText(canvas, {120, 160}, "wrap these words", 24);
  // The count is asked for before any capture, so it cannot depend on the text having been drawn.
  EXPECT_EQ(text->LineCount(), 2);
  const Ink ink = FindInk(Win().Capture());
  EXPECT_GE(ink.x0, kCx - 60);
  EXPECT_LE(ink.x1, kCx + 60);
  EXPECT_GT(ink.y1 - ink.y0, 40);  // two lines of 24 px text stand above each other
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(text->LineCount(), 1);
}

TEST_F(DrawTest, RichTextColoursOnlyItsTaggedWord) {
  RectTransform* canvas = MakeCanvas();
  Text* text = AddText(canvas, {200, 60}, "<color=#ff0000>RED</color> WWW", 32);
  text->SetAlignment(TextAnchor::MiddleCenter);
  const Window::Picture picture = Win().Capture();
  // Starting values that no pixel can have let the first match set them. They would also pass the
  // final comparison with nothing found, which is why both counts are checked first.
  int red = 0, white = 0, redRight = -1, whiteLeft = 1 << 20;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const Color32 p = picture.At(x, y);
      // Strict limits on all three channels leave out the blended pixels at the edges of letters,
      // which belong to neither colour.
      if (p.r > 200 && p.g < 40 && p.b < 40) ++red, redRight = std::max(redRight, x);
      if (p.r > 200 && p.g > 200 && p.b > 200) ++white, whiteLeft = std::min(whiteLeft, x);
    }
  EXPECT_GT(red, 30);
  EXPECT_GT(white, 30);
  EXPECT_LT(redRight, whiteLeft);  // the tag closes after "RED"
}

// Near-white pixels (the immediate interface's texts) within a box from the top-left.
Ink WhiteInk(const Window::Picture& picture, Rect fromTop) {
  // The result is in picture coordinates, not relative to the box. The box must lie within the
  // picture, as the pixel index is not checked.
  Ink ink;
  for (int y = static_cast<int>(fromTop.y); y < static_cast<int>(fromTop.YMax()); ++y)
    for (int x = static_cast<int>(fromTop.x); x < static_cast<int>(fromTop.XMax()); ++x) {
      // The pixel array starts with the top row, unlike At, so positions of the immediate
      // interface index it directly.
      const Color32 p = picture.pixels[static_cast<size_t>(y * picture.width + x)];
      if (p.r < 230 || p.g < 230 || p.b < 230) continue;
      ++ink.count;
      ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
      ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
    }
  return ink;
}

// A button and a label of the immediate interface, laid out from the top-left.
class Overlay : public GUIBehaviour {
 public:
  void OnGUI() override {
    GUI::Button({20, 20, 160, 60}, "<size=25>OK</size>", {});
    GUI::Label({20, 120, 160, 60}, "<size=40>Hi</size>", {});
  }
};

TEST_F(DrawTest, TheInterfacePassDrawsButtonsAndLabelsOverTheScene) {
  // The interface's state is shared between tests, so it is cleared before use and again at the
  // end.
  GUI::Reset();
  RectTransform* canvas = MakeCanvas();
  AddImage(canvas, {200, 200}, Color::Blue());
  GameObject::Create("gui")->AddComponent<Overlay>();
  // The redraw comes after the component exists and before the capture, so that the picture has
  // its button and label.
  GUI::Redraw();
  const Window::Picture picture = Win().Capture();
  const Color32 frame = picture.pixels[static_cast<size_t>(20 * picture.width + 20)];
  const Color32 box = picture.pixels[static_cast<size_t>(25 * picture.width + 25)];
  EXPECT_GT(frame.r, 150);  // a light frame over the blue
  EXPECT_LT(box.r, 90);     // a dark box
  // Equal red and green mean a neutral dark box, not one tinted by a single channel.
  EXPECT_NEAR(box.r, box.g, 3);
  EXPECT_TRUE(Near(picture.At(10, 100), {0, 0, 255, 255}));  // the scene beside it

  const Ink text = WhiteInk(picture, {20, 20, 160, 60});
  ASSERT_GT(text.count, 30);
  // The button runs from 20 to 180 across and from 20 to 80 down, so its centre is (100, 50). Four
  // pixels are allowed for the uneven shapes of the letters.
  EXPECT_NEAR((text.x0 + text.x1) / 2.0, 100, 4);  // centred in the button
  EXPECT_NEAR((text.y0 + text.y1) / 2.0, 50, 4);
  EXPECT_GT(text.y1 - text.y0, 12);  // at the tag's 25 px
  // The searched box is larger than the label's rectangle, so text that strays above or to the
  // left of it is found and not cut off.
  const Ink label = WhiteInk(picture, {0, 100, 200, 100});
  ASSERT_GT(label.count, 30);
  EXPECT_GE(label.y0, 120);  // from the top of its rectangle down
  EXPECT_LT(label.x0, 30);   // from its left edge
  EXPECT_GT(label.y1 - label.y0, 22);  // at the tag's 40 px; no tag drawn as text
  EXPECT_LT(label.x1 - label.x0, 80);
  GUI::Reset();
}

// Every character has a face that provides it (no missing-glyph box) and inks.
TEST_F(DrawTest, ChineseAndVietnameseDrawWithoutMissingGlyphs) {
  struct Case {
    const char* font;
    const char* text;
    // The same text as single code points, so that each character can be looked up by itself
    // without decoding UTF-8.
    std::u32string codes;
  };
  const Case cases[] = {
      {"NotoSansCJKsc.ttc", "五子棋", U"五子棋"},
      {"NotoSansCJKtc.ttc", "對局", U"對局"},
      {"NotoSans.ttf", "Người chơi ỹ", U"Người chơi ỹ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.font);
    // Removes the previous case's canvas, whose text would otherwise add to the ink counted for
    // this font.
    Runtime::Reset();
    std::shared_ptr<Font> font = Font::Builtin(c.font);
    ASSERT_TRUE(font);
    RectTransform* canvas = MakeCanvas();
    Text* text = AddText(canvas, {200, 60}, c.text, 24);
    text->SetFont(font);
    // Uses the same font and size as the text, so the lookup is made in the matching atlas. A
    // space needs no face, as the loop lets it pass.
    GlyphAtlas* atlas = GlyphAtlas::For(font.get(), 24);
    for (char32_t code : c.codes)
      EXPECT_TRUE(code == U' ' || atlas->Measure(code).face) << static_cast<unsigned>(code);
    EXPECT_GT(FindInk(Win().Capture()).count, 40);
  }
}

}  // namespace
}  // namespace Engine
