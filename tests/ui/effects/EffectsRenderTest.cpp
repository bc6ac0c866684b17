// The effects drawn for real, offscreen, and read back pixel by pixel.
#include <memory>

#include "engine/DataFolders.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/ShaderCatalog.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/ui/effects/EffectsFixture.h"
#include "ui/effects/CircleImage.h"
#include "ui/effects/DarkHole.h"
#include "ui/effects/UVMove.h"

namespace {

using Engine::Color32;

// The camera's view of 10 units covers these 64 pixels, so one unit is 6.4 pixels.
constexpr int kSize = 64;
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

// Column x takes colour x modulo the number of colours, the same in every row: one colour gives a
// plain texture, four colours on a width of 4 give one column each. The list must not be empty, as
// its size is the divisor.
std::shared_ptr<Engine::Texture2D> Filled(int width, int height, std::initializer_list<Color32> columns) {
  auto texture = std::make_shared<Engine::Texture2D>(width, height);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) texture->SetPixel(x, y, *(columns.begin() + x % static_cast<int>(columns.size())));
  texture->Apply();
  return texture;
}

// Alpha is not compared. The tolerance takes up rounding in blending and in the conversion to
// bytes.
void ExpectPixel(Color32 actual, Color32 expected, const char* where, int tolerance = 2) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

class EffectsRenderTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    // The screen matches the render target, so widget positions are pixels of the picture. Both
    // are square, which makes the camera's view as wide as it is high.
    Engine::Screen::SetResolution(kSize, kSize);
    renderer_ = std::make_unique<Gomoku::Test::OffscreenRenderer>(kSize, kSize);
  }
  void TearDown() override {
    // The renderer goes first, while the engine state set up by the base fixture still exists.
    renderer_.reset();
    EffectsTest::TearDown();
  }

  // A camera at the origin looking along +z; its view spans -5..5 both ways.
  static Engine::Camera* MakeCamera() {
    auto* camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5;
    return camera;
  }

  std::unique_ptr<Gomoku::Test::OffscreenRenderer> renderer_;
};

// A quad over the whole view of a camera made by MakeCamera.
std::shared_ptr<Engine::Mesh> ViewQuad(Engine::Color tint) {
  auto mesh = std::make_shared<Engine::Mesh>();
  // The corners run clockwise as the camera sees them, at z = 1 in front of it. The uv values run
  // once from 0 to 1, so the texture spans the view exactly once.
  mesh->vertices = {{-5, -5, 1}, {-5, 5, 1}, {5, 5, 1}, {5, -5, 1}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->colors.assign(4, tint);
  mesh->triangles = {0, 1, 2, 2, 3, 0};
  return mesh;
}

TEST_F(EffectsRenderTest, EveryCatalogueShaderCompilesAndDraws) {
  auto* camera = MakeCamera();
  auto* quad = Engine::GameObject::Create("quad");
  // Vertices and material are both green and the texture is white, so the product is green whether
  // a shader uses the vertices, the material or both.
  quad->AddComponent<Engine::MeshFilter>()->mesh = ViewQuad(Engine::Color::Green());
  auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
  for (const Engine::ShaderInfo& info : Engine::ShaderCatalog::All()) {
    renderer->sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find(info.name));
    renderer->sharedMaterial->color = Engine::Color::Green();
    renderer->sharedMaterial->mainTexture = Filled(1, 1, {kWhite});
    // Without clearing, the green left by the shader before would let one that draws nothing pass.
    renderer_->Clear(Engine::Color::Black());
    renderer_->DrawMeshes(*camera);
    // A greyscale shader turns pure green into its luminance, about 0.59 * 255 = 150.
    ExpectPixel(renderer_->Pixel(32, 32), info.greyscale ? Color32{150, 150, 150, 255} : kGreen, info.name.c_str());
  }
}

TEST_F(EffectsRenderTest, ARoundAvatarIsADiscOfItsPicture) {
  auto* rt = MakeRect("avatar", nullptr, {40, 40});
  // The disc has radius 20 around pixel (32, 32). The probe 17 to the right is inside; the one at
  // (18, 18) is 25.5 away, outside the disc but still within the rectangle's half width of 20.
  rt->SetPosition({32, 32, 0});
  auto* avatar = Add<OriUI::CircleImage>(rt);
  avatar->segements = 40;
  avatar->SetSprite(Engine::Sprite::Whole(Filled(4, 4, {kRed})));
  renderer_->Clear(Engine::Color::Black());
  renderer_->DrawGraphics();
  ExpectPixel(renderer_->Pixel(32, 32), kRed, "the centre");
  ExpectPixel(renderer_->Pixel(32 + 17, 32), kRed, "just inside the edge");
  ExpectPixel(renderer_->Pixel(32 - 3, 32 + 16), kRed, "inside, up and left");
  ExpectPixel(renderer_->Pixel(32 + 18, 32 + 18), kBlack, "the rectangle's corner, outside the disc");
  ExpectPixel(renderer_->Pixel(32 - 18, 32 - 18), kBlack, "the opposite corner");
  ExpectPixel(renderer_->Pixel(32 + 22, 32), kBlack, "outside the rectangle");

  avatar->fill = false;
  avatar->thickness = 6;
  // The disc's mesh is already built and no frame runs here, so the rebuild has to be asked for.
  // The ring then reaches from 20 - 6 = 14 to 20: offset 10 is in the hole, 17 on the ring.
  avatar->SetVerticesDirty();
  renderer_->Clear(Engine::Color::Black());
  renderer_->DrawGraphics();
  ExpectPixel(renderer_->Pixel(32, 32), kBlack, "a ring's hole");
  ExpectPixel(renderer_->Pixel(32 + 10, 32), kBlack, "still in the hole");
  ExpectPixel(renderer_->Pixel(32 + 17, 32), kRed, "on the ring");
  ExpectPixel(renderer_->Pixel(32, 32 - 17), kRed, "on the ring, below");
}

TEST_F(EffectsRenderTest, TheDarkHoleDimsAllButItsHole) {
  // Must come before Load, which finds the template by its path in these resources.
  Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  auto* camera = MakeCamera();
  auto* object = Engine::Template::Load("UI/DarkHole")->Instantiate(camera->transform());
  auto* hole = object->GetComponent<Game::DarkHole>();
  hole->cam = camera;
  Frames(1);
  // No frame runs between this call and the drawing, so the new hole has to show at once.
  hole->Set({16, 24, 32, 16});  // pixels 16..47 across, 24..39 up

  renderer_->Clear(Engine::Color::White());
  renderer_->DrawMeshes(*camera);
  // White keeps 40 % of its light: 255 * 0.4 = 102.
  const Color32 dimmed{102, 102, 102, 255};  // 60 % black over white
  ExpectPixel(renderer_->Pixel(32, 32), kWhite, "the hole's centre");
  // The inner probes are one pixel inside the hole's edges and the outer ones two or more beyond,
  // so a hole shifted or resized by a few pixels fails.
  ExpectPixel(renderer_->Pixel(17, 25), kWhite, "just inside the hole's lower-left corner");
  ExpectPixel(renderer_->Pixel(46, 38), kWhite, "just inside its upper-right corner");
  ExpectPixel(renderer_->Pixel(14, 32), dimmed, "left of the hole");
  ExpectPixel(renderer_->Pixel(32, 42), dimmed, "above it");
  ExpectPixel(renderer_->Pixel(50, 32), dimmed, "right of it");
  ExpectPixel(renderer_->Pixel(32, 20), dimmed, "below it");
  ExpectPixel(renderer_->Pixel(1, 62), dimmed, "the view's corner");
}

TEST_F(EffectsRenderTest, AUVMovingTextureScrollsAfterSomeFrames) {
  auto* camera = MakeCamera();
  auto* quad = Engine::GameObject::Create("river");
  quad->AddComponent<Engine::MeshFilter>()->mesh = ViewQuad(Engine::Color::White());
  auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
  renderer->sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Texture"));
  // Each of the four columns covers 16 of the 64 pixels, so red fills 0..15 and green 16..31.
  renderer->sharedMaterial->mainTexture = Filled(4, 1, {kRed, kGreen, kWhite, kBlack});
  auto* move = quad->AddComponent<OriUI::UVMove>();
  move->Speed = {0.25f, 0};

  renderer_->Clear(Engine::Color::Black());
  renderer_->DrawMeshes(*camera);
  ExpectPixel(renderer_->Pixel(4, 32), kRed, "the first column before any frame");
  ExpectPixel(renderer_->Pixel(20, 32), kGreen, "the second column");

  // The offset grows by 0.25 * 0.25 in each of the 4 frames, 0.25 in all, which is 16 pixels.
  // Pixel 4 then shows what was at 20 (green), and pixel 60 what was at 76, which wraps to 12
  // (red).
  Frames(4, 0.25f);  // one second: a quarter of the texture
  renderer_->Clear(Engine::Color::Black());
  renderer_->DrawMeshes(*camera);
  ExpectPixel(renderer_->Pixel(4, 32), kGreen, "the second column has moved to the left edge");
  ExpectPixel(renderer_->Pixel(60, 32), kRed, "the first column wraps round to the right edge");
}

}  // namespace
