/*
 * Checks how drawable UI components turn their state into vertices, materials and scale, from the
 * basic quad to text and images. Most checks change a widget through its setters and read
 * Geometry(), which rebuilds a stale mesh and otherwise hands back the one it has. The text tests
 * tie characters and font size to the label's box. The image tests share one sprite that covers
 * part of its texture, so a wrong UV mapping can't pass as the full 0 to 1 range.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class GraphicTest : public UiTest {};

// Moves every vertex right by 1.
class ShiftRight : public Component, public IMeshModifier {
 public:
  // The triangle stream is a copy, so the shift reaches the mesh only when it is added back.
  // Clear() has to come first, or the original triangles would stay beside the shifted ones.
  void ModifyMesh(VertexHelper& vh) override {
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    for (UIVertex& v : stream) v.position.x += 1;
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
  }
};

std::vector<Vector3> StreamPositions(const VertexHelper& vh) {
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  std::vector<Vector3> positions;
  for (const UIVertex& v : stream) positions.push_back(v.position);
  return positions;
}

TEST_F(GraphicTest, AQuadStreamRunsBottomLeftTopLeftTopRightThenBack) {
  auto* graphic = Add<Graphic>(MakeRect("quad", nullptr, {100, 50}));
  graphic->SetColor(Color::Red());
  const VertexHelper& vh = graphic->Geometry();
  EXPECT_EQ(vh.CurrentVertCount(), 4);
  // A 100 x 50 rectangle with its pivot in the middle reaches 50 and 25 to each side. The two
  // triangles share the bottom-left to top-right diagonal, so 4 vertices give 6 stream entries.
  // Vertex 2 is the top right, hence UV (1, 1).
  EXPECT_EQ(StreamPositions(vh), (std::vector<Vector3>{{-50, -25}, {-50, 25}, {50, 25}, {50, 25}, {50, -25}, {-50, -25}}));
  EXPECT_EQ(vh.Vertices()[2].color, Color::Red());
  EXPECT_EQ(vh.Vertices()[2].uv0, Vector2(1, 1));
}

TEST_F(GraphicTest, GeometryIsRebuiltOnlyAfterAChangeAndPassesEnabledModifiers) {
  RectTransform* rt = MakeRect("quad", nullptr, {2, 2});
  auto* graphic = Add<Graphic>(rt);
  graphic->Geometry();
  graphic->Geometry();
  EXPECT_EQ(graphic->RebuildCount(), 1);
  auto* shift = Add<ShiftRight>(rt);
  Add<ShiftRight>(rt)->SetEnabled(false);
  graphic->SetVerticesDirty();
  // The bottom-left corner starts at x = -1 and the one enabled modifier moves it to 0. Had the
  // disabled one run as well, x would be 1.
  EXPECT_EQ(StreamPositions(graphic->Geometry()).front(), Vector3(0, -1, 0));
  shift->SetEnabled(false);
  graphic->SetColor(Color::Blue());  // a change marks it dirty too
  // Back at -1: a rebuild starts from a fresh quad, so earlier shifts do not pile up. The three
  // rebuilds are the first read, the explicit dirty mark and the colour change.
  EXPECT_EQ(StreamPositions(graphic->Geometry()).front(), Vector3(-1, -1, 0));
  EXPECT_EQ(graphic->RebuildCount(), 3);
}

TEST_F(GraphicTest, VertexBuilderRefusesTrianglesOutsideItsVertices) {
  VertexHelper vh;
  vh.AddVert({0, 0, 0}, Color::White(), {0, 0});
  vh.AddVert({1, 0, 0}, Color::White(), {1, 0});
  // Index 2 needs a third vertex. The refused call leaves no index behind, and the same call
  // passes once that vertex exists.
  EXPECT_THROW(vh.AddTriangle(0, 1, 2), std::out_of_range);
  EXPECT_EQ(vh.CurrentIndexCount(), 0);
  vh.AddVert({1, 1, 0}, Color::White(), {1, 1});
  vh.AddTriangle(0, 1, 2);
  EXPECT_EQ(vh.CurrentIndexCount(), 3);
}

TEST_F(GraphicTest, MaterialsComeFromShadersFoundByName) {
  EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
  const auto grey = Shader::Find("UI/Default-Grey");
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(Shader::Find("UI/Default-Grey"), grey);
  const auto custom = Shader::Register("Test/Custom");
  EXPECT_EQ(Shader::Find("Test/Custom"), custom);

  auto* graphic = Add<Graphic>(MakeRect("widget"));
  EXPECT_EQ(graphic->material(), Graphic::DefaultGraphicMaterial());
  auto greyMaterial = std::make_shared<Material>(grey);
  graphic->SetMaterial(greyMaterial);
  EXPECT_EQ(graphic->material(), greyMaterial);
  EXPECT_NE(graphic->material(), std::make_shared<Material>(grey));  // identity, not likeness
  graphic->SetMaterial(nullptr);
  EXPECT_EQ(graphic->material(), Graphic::DefaultGraphicMaterial());
}

TEST_F(GraphicTest, CanvasGroupsMultiplyUntilOneIgnoresItsParents) {
  RectTransform* outer = MakeRect("outer");
  RectTransform* inner = MakeRect("inner", outer);
  RectTransform* leaf = MakeRect("leaf", inner);
  auto* outerGroup = Add<CanvasGroup>(outer);
  outerGroup->alpha = 0.5f;
  outerGroup->interactable = false;
  Add<CanvasGroup>(inner)->alpha = 0.5f;
  // 0.5 * 0.5 down the chain. The inner group allows interaction itself, but the outer one's
  // refusal still reaches the leaf.
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*leaf), 0.25f);
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(*leaf));
  // From here the walk up stops at the inner group, so neither the outer alpha nor its block
  // counts.
  inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*leaf), 0.5f);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(*leaf));
}

TEST_F(GraphicTest, ScalerFitsTheDesignSizeToTheScreen) {
  RectTransform* root = MakeRect("Canvas");
  auto* canvas = Add<Canvas>(root);
  auto* scaler = Add<CanvasScaler>(root);
  scaler->referenceResolution = {1280, 720};
  // 1920 / 1280 and 1080 / 720 are both 1.5, so the choice between width and height plays no part.
  // The root keeps the design size and sits at the screen's centre.
  Screen::SetResolution(1920, 1080);
  scaler->Apply();
  EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.5f);
  EXPECT_EQ(root->SizeDelta(), Vector2(1280, 720));
  ExpectNear(root->Position(), {960, 540, 0});
  Screen::SetResolution(2560, 720);
  scaler->matchWidthOrHeight = 0.5f;
  // The width asks for 2 and the height for 1. Halfway between them is the geometric mean, sqrt(2
  // * 1), not the average 1.5; at 1 the height alone decides.
  EXPECT_NEAR(scaler->ScaleFactor(), std::sqrt(2.0f), 1e-5f);
  scaler->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(scaler->ScaleFactor(), 1);
}

class TextTest : public UiTest {
 protected:
  Text* MakeText(const std::string& content, Vector2 size = {400, 40}) {
    auto* text = Add<Text>(MakeRect("label", nullptr, size));
    text->SetText(content);
    return text;
  }
};

TEST_F(TextTest, RichTextTagsAreNotCharacters) {
  struct Case {
    const char* text;
    bool rich;
    size_t count;
  };
  // Counts are characters, not UTF-8 bytes: the two Chinese characters count as 2. With rich text
  // off the tags are plain text, so 9 + 1 + 7 gives 17.
  const Case cases[] = {
      {"abc", true, 3},
      {"<b>ab</b>c", true, 3},
      {"<color=#FF0000>红色</color>!", true, 3},
      {"<size=20>x</size>", false, 17},
      {"a<3 b>", true, 6},  // not a tag
      {"", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* text = MakeText(c.text);
    text->SetSupportRichText(c.rich);
    EXPECT_EQ(text->VisibleCharacters().size(), c.count);
  }
}

TEST_F(TextTest, TheVisibleLimitCutsWhatIsDrawn) {
  Text* text = MakeText("<b>ab</b> 中文");
  EXPECT_EQ(text->DrawnText(), "ab 中文");
  EXPECT_EQ(text->Geometry().CurrentVertCount(), 16);  // four quads; the space draws nothing
  text->SetVisibleCharacterLimit(4);
  EXPECT_TRUE(text->VerticesDirty());
  // The space counts towards the limit though it has no quad: 4 characters, 3 quads, 12 vertices.
  // A limit of 0 hides everything and does not mean unlimited.
  EXPECT_EQ(text->DrawnText(), "ab 中");
  EXPECT_EQ(text->Geometry().CurrentVertCount(), 12);
  text->SetVisibleCharacterLimit(0);
  EXPECT_EQ(text->DrawnText(), "");
}

// Sizes come from the font's own metrics: the width grows with the size,
// and best fit stops at the largest size whose line fits both ways.
TEST_F(TextTest, WidthFromFontMetricsAndBestFit) {
  Text* text = MakeText("ab中", {100, 40});
  text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  text->SetFontSize(20);
  const float at20 = text->PreferredWidth();
  EXPECT_GT(at20, 20);
  EXPECT_NEAR(text->WidthAt(40), 2 * at20, 3);
  EXPECT_EQ(text->EffectiveFontSize(), 20);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(10);
  text->SetResizeTextMaxSize(60);
  const int best = text->EffectiveFontSize();
  auto fits = [&](int size) { return text->WidthAt(size) <= 100 && GlyphAtlas::For(nullptr, size)->LineSkip() <= 40; };
  // One size fits and the next does not, which pins the result as the largest without naming a
  // number that depends on the font.
  EXPECT_TRUE(fits(best));
  EXPECT_FALSE(fits(best + 1));
  EXPECT_LT(best, 40);  // the line height stops it before the width does
  text->SetText("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(text->EffectiveFontSize(), 10);  // nothing fits: the smallest size
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

class ImageTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    texture = std::make_shared<Texture2D>(200, 100);
    // The sprite takes x 50 to 150 and y 0 to 50 of the 200 x 100 texture, so its UVs run from
    // (0.25, 0) to (0.75, 0.5). Its size equals the image's, so one tile covers it.
    sprite = std::make_shared<Sprite>("stone", texture, Rect{50, 0, 100, 50}, Vector2{0.5f, 0.5f}, Vector4{10, 10, 10, 10});
    image = Add<Image>(MakeRect("image", nullptr, {100, 50}));
    image->SetSprite(sprite);
  }
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<Sprite> sprite;
  Image* image = nullptr;
};

TEST_F(ImageTest, ASimpleImageIsOneQuadOverTheSpritesOuterUv) {
  EXPECT_EQ(image->OuterUV(), Vector4(0.25f, 0, 0.75f, 0.5f));
  const VertexHelper& vh = image->Geometry();
  ASSERT_EQ(vh.CurrentVertCount(), 4);
  EXPECT_EQ(vh.Vertices()[0].uv0, Vector2(0.25f, 0));
  EXPECT_EQ(vh.Vertices()[2].uv0, Vector2(0.75f, 0.5f));
  image->SetSprite(nullptr);
  // Without a sprite the quad stays but its UVs collapse to zero, unlike a plain Graphic, which
  // spans 0 to 1.
  EXPECT_EQ(image->Geometry().Vertices()[2].uv0, Vector2(0, 0));
}

TEST_F(ImageTest, EachTypeBuildsItsOwnGeometry) {
  struct Case {
    const char* what;
    Image::Type type;
    Image::FillMethod method;
    float amount;
    int vertices;
    int indices;
  };
  // A quad costs 4 vertices and 6 indices, so nine make 36 and 54. The radial counts follow a fan,
  // where n vertices give n - 2 triangles: 4 vertices need 6 indices and 7 need 15.
  const Case cases[] = {
      {"sliced: nine quads", Image::Type::Sliced, Image::FillMethod::Horizontal, 1, 36, 54},
      {"tiled: one sprite fits once", Image::Type::Tiled, Image::FillMethod::Horizontal, 1, 4, 6},
      {"filled horizontally", Image::Type::Filled, Image::FillMethod::Horizontal, 0.5f, 4, 6},
      {"filled to nothing", Image::Type::Filled, Image::FillMethod::Vertical, 0, 0, 0},
      {"radial quarter", Image::Type::Filled, Image::FillMethod::Radial360, 0.25f, 4, 6},
      {"radial whole", Image::Type::Filled, Image::FillMethod::Radial360, 1, 7, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image->SetType(c.type);
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);
    const VertexHelper& vh = image->Geometry();
    EXPECT_EQ(vh.CurrentVertCount(), c.vertices);
    EXPECT_EQ(vh.CurrentIndexCount(), c.indices);
  }
}

TEST_F(ImageTest, AHorizontalFillCutsPositionAndUvTogether) {
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(1);  // from the right
  image->SetFillAmount(0.25f);
  // A quarter of 100 from the right keeps x 25 to 50. The UVs are 0.5 wide, so the cut falls at
  // 0.25 + 0.75 * 0.5 = 0.625.
  const auto& v = image->Geometry().Vertices();
  EXPECT_EQ(v[0].position, Vector3(25, -25, 0));
  EXPECT_EQ(v[0].uv0, Vector2(0.625f, 0));
  EXPECT_EQ(v[2].position, Vector3(50, 25, 0));
  image->SetFillAmount(3);
  EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(ImageTest, ARawImageShowsItsUvRectOfTheTexture) {
  auto* raw = Add<RawImage>(MakeRect("raw", nullptr, {10, 10}));
  raw->SetTexture(texture);
  raw->SetUvRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(raw->Texture(), texture);
  EXPECT_EQ(raw->Geometry().Vertices()[2].uv0, Vector2(1, 1));
  EXPECT_EQ(raw->Geometry().Vertices()[0].uv0, Vector2(0.5f, 0));
}

}  // namespace
}  // namespace Engine
