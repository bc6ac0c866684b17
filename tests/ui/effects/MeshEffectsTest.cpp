/*
 * Puts the two mesh effects on a plain image and compares the resulting vertices with the
 * untouched ones. The effects run while the image builds its mesh, so each test sets up image and
 * effect first and then calls Geometry(). Positions turns that mesh into a flat list of triangle
 * corners, which lets two meshes be compared directly. Other image types and a disabled effect
 * must leave the mesh as it was.
 */
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "tests/ui/effects/EffectsFixture.h"
#include "ui/effects/ClipImageByMoveVert.h"
#include "ui/effects/CutCornerClipEffect.h"

namespace {

using Engine::Vector3;

class MeshEffectsTest : public EffectsTest {
 protected:
  // A 100 x 100 simple image whose lower-left corner is at the origin.
  Engine::Image* MakeImage() {
    auto* rt = MakeRect("card");
    // With the pivot in the lower-left corner the vertices run from 0 to 100, so expected values
    // need no negative halves.
    rt->SetPivot({0, 0});
    auto* image = Add<Engine::Image>(rt);
    image->SetSprite(MakeSprite());
    return image;
  }

  // The stream repeats shared vertices, three per triangle. A quad gives six entries in the order
  // LB, LT, RT, RT, RB, LB.
  static std::vector<Vector3> Positions(const Engine::VertexHelper& vh) {
    std::vector<Engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    std::vector<Vector3> out;
    for (const auto& v : stream) out.push_back(v.position);
    return out;
  }
};

TEST_F(MeshEffectsTest, MoveVertWithoutOffsetsLeavesTheImageAsItWas) {
  auto* plain = MakeImage();
  auto* moved = MakeImage();
  Add<OriUI::ClipImageByMoveVert>(moved->transform());
  EXPECT_EQ(Positions(moved->Geometry()), Positions(plain->Geometry()));
}

TEST_F(MeshEffectsTest, MoveVertShiftsEachCornerByItsOffset) {
  auto* image = MakeImage();
  auto* effect = Add<OriUI::ClipImageByMoveVert>(image->transform());
  effect->LB = {5, 0};
  effect->LT = {0, -10};
  effect->RT = {-20, 0};
  effect->RB = {0, 7};
  // The offsets were set by plain assignments, so the test asks for the rebuild itself.
  image->SetVerticesDirty();
  const auto p = Positions(image->Geometry());
  ASSERT_EQ(p.size(), 6u);
  // LT, for example, moves from (0, 100) by (0, -10) to (0, 90). LB and RT occur twice because
  // both triangles use them.
  const std::vector<Vector3> expected{{5, 0, 0}, {0, 90, 0}, {80, 100, 0}, {80, 100, 0}, {100, 7, 0}, {5, 0, 0}};
  EXPECT_EQ(p, expected);
  EXPECT_EQ(image->Geometry().Vertices()[1].uv0, (Engine::Vector2{0, 1})) << "the texture stays put";
}

TEST_F(MeshEffectsTest, CutCornerMakesTheHexagonOfTheImage) {
  auto* image = MakeImage();
  Add<OriUI::CutCornerClipEffect>(image->transform());
  const Engine::VertexHelper& vh = image->Geometry();
  ASSERT_EQ(vh.CurrentVertCount(), 8);
  // Two quads of four vertices make the hexagon. They meet along the line from (75, 100) to (25,
  // 0), whose ends are stored once per quad, as 2 and 4 and as 3 and 7.
  const std::vector<int> triangles{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
  EXPECT_EQ(vh.Indices(), triangles);
  struct Corner {
    Vector3 position;
    Engine::Vector2 uv;
  };
  // The cut takes a quarter of each side, 25 of 100, and uv is the position divided by 100, so the
  // picture is cropped and not squeezed.
  const Corner expected[8] = {{{0, 25, 0}, {0, 0.25f}},   {{0, 100, 0}, {0, 1}},      {{75, 100, 0}, {0.75f, 1}},
                              {{25, 0, 0}, {0.25f, 0}},   {{75, 100, 0}, {0.75f, 1}}, {{100, 75, 0}, {1, 0.75f}},
                              {{100, 0, 0}, {1, 0}},      {{25, 0, 0}, {0.25f, 0}}};
  for (int i = 0; i < 8; ++i) {
    ExpectNear(vh.Vertices()[i].position, expected[i].position);
    ExpectNear(vh.Vertices()[i].uv0, expected[i].uv);
  }
  // The outline walks (0, 25), (0, 100), (75, 100), (100, 75), (100, 0), (25, 0): the two
  // cut corners are the only points of the square that are not drawn.
}

TEST_F(MeshEffectsTest, OtherImageKindsAreLoggedAndDrawnUnchanged) {
  for (bool cut : {false, true}) {
    auto* plain = MakeImage();
    plain->SetType(Engine::Image::Type::Tiled);
    auto* image = MakeImage();
    image->SetType(Engine::Image::Type::Tiled);
    image->transform()->SetLocalScale({1, 1, 1});
    static_cast<Engine::RectTransform*>(image->transform())->SetSizeDelta({100, 100});
    plain->SetSprite(Engine::Sprite::Whole(std::make_shared<Engine::Texture2D>(25, 25)));
    image->SetSprite(plain->sprite());
    // The other effect gets an offset that is not zero, so a shift applied by mistake would show
    // in the positions.
    if (cut) Add<OriUI::CutCornerClipEffect>(image->transform());
    else Add<OriUI::ClipImageByMoveVert>(image->transform())->LB = {9, 9};
    // The capture must exist before the image's first Geometry() call, as the message, that the
    // component works only on simple images, is logged during the build.
    Engine::LogCapture log;
    EXPECT_EQ(Positions(image->Geometry()), Positions(plain->Geometry()));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "这个组件只能用在simple的image上"));
  }
}

TEST_F(MeshEffectsTest, ADisabledEffectChangesNothingAndRebuildsTheImage) {
  auto* image = MakeImage();
  auto* effect = Add<OriUI::CutCornerClipEffect>(image->transform());
  EXPECT_EQ(image->Geometry().CurrentVertCount(), 8);
  // Nothing else marks the image as changed, so switching the effect off must itself cause the
  // rebuild from 8 vertices back to 4.
  effect->SetEnabled(false);
  EXPECT_EQ(image->Geometry().CurrentVertCount(), 4);
}

TEST_F(MeshEffectsTest, TemplatesSetTheOffsets) {
  auto tpl = Engine::Template::Parse(R"({"transform": {"type": "Engine.RectTransform", "settings": {"pivot": [0, 0]}},
    "components": [{"type": "Engine.Image"},
                   {"type": "OriUI.ClipImageByMoveVert", "settings": {"RT": [-30, 0], "LT": [30, 0]}}]})");
  auto* image = tpl->Instantiate()->GetComponent<Engine::Image>();
  const auto p = Positions(image->Geometry());
  ASSERT_EQ(p.size(), 6u);
  // Entries 1 and 2 are LT and RT: 0 + 30 = 30 and 100 - 30 = 70.
  ExpectNear(p[1], {30, 100, 0});
  ExpectNear(p[2], {70, 100, 0});
}

}  // namespace
