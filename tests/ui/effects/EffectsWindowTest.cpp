// The effects drawn by the game window's own renderer, read back from its
// picture: every catalogue shader, a round avatar and the dark mask.
#include <map>
#include <memory>
#include <string>

#include "engine/DataFolders.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Texture2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/ShaderCatalog.h"
#include "tests/support/OffscreenWindow.h"
#include "ui/effects/CircleImage.h"
#include "ui/effects/DarkHole.h"
#include "ui/effects/EffectsComponents.h"

namespace {

using Engine::Color;
using Engine::Color32;

// The centre pixel serves as the origin of the avatar's probes and lies inside the dark mask's
// hole.
constexpr int kCx = OffscreenWindowTest::kWidth / 2, kCy = OffscreenWindowTest::kHeight / 2;
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

// One colour throughout, so the result does not depend on which texel a probed pixel falls on.
std::shared_ptr<Engine::Texture2D> Solid(Color32 colour) {
  auto texture = std::make_shared<Engine::Texture2D>(4, 4);
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, colour);
  texture->Apply();
  return texture;
}

class EffectsWindowTest : public OffscreenWindowTest {
 protected:
  void SetUp() override {
    OffscreenWindowTest::SetUp();
    // This fixture does not build on EffectsTest, so it registers the effects itself; the dark
    // mask's template needs them.
    OriUI::RegisterEffectsComponents();
  }

  // A camera at the origin; its view spans -5..5 world units both ways.
  static Engine::Camera* MakeCamera() {
    auto* camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5;
    return camera;
  }
  // A quad over the whole camera view, its vertices in one colour.
  static Engine::MeshRenderer* ViewQuad(Color vertexColour, std::shared_ptr<Engine::Material> material,
                                        int sortingOrder = 0) {
    // The quad stands at z = 1, in front of the camera, and its uv values span the texture once.
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->vertices = {{-5, -5, 1}, {-5, 5, 1}, {5, 5, 1}, {5, -5, 1}};
    mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh->colors.assign(4, vertexColour);
    mesh->triangles = {0, 1, 2, 2, 3, 0};
    auto* quad = Engine::GameObject::Create("quad");
    quad->AddComponent<Engine::MeshFilter>()->mesh = mesh;
    auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
    // The material may be null here if the caller assigns one before the first picture is taken.
    renderer->sharedMaterial = std::move(material);
    renderer->sortingOrder = sortingOrder;
    return renderer;
  }
};

// A texture of (255, 200, 255), a green material and vertices of (255, 128,
// 255): each shader multiplies the factors its catalogue entry names, and
// the window draws exactly that.
TEST_F(EffectsWindowTest, EveryCatalogueShaderDrawsInTheWindowAsTheCatalogueWritesIt) {
  // In the green channel the texture gives 200, the vertices a factor of 0.5 and the material 1,
  // so all three make 200 * 0.5 = 100, and the luminance of that is 0.59 * 100 = 59. The material
  // has no red or blue, so those channels stay at 255 only where a shader leaves the material out.
  // This tells the factors apart, which an all-green quad could not do.
  const std::map<std::string, Color32> expected{
      {"UI/Default", {0, 100, 0, 255}},                    // all three
      {"UI/Default-Grey", {59, 59, 59, 255}},              // their luminance
      {"Sprites/Default", {0, 100, 0, 255}},               // all three
      {"Unlit/Sprite/Transparent", {255, 100, 255, 255}},  // texture and vertices
      {"Unlit/Sprite/Opaque", {255, 100, 255, 255}},       // texture and vertices
      {"Unlit/Color", {0, 255, 0, 255}},                   // the material alone
      {"Unlit/VertexColor", {0, 128, 0, 255}},             // material and vertices
      {"Unlit/Texture", {0, 200, 0, 255}},                 // texture and material
  };
  // A shader added to the catalogue without a row above stops the test here, so none goes undrawn
  // unnoticed.
  ASSERT_EQ(expected.size(), Engine::ShaderCatalog::All().size());
  MakeCamera();
  // Starts without a material; the loop sets one before each capture and reuses the same quad.
  Engine::MeshRenderer* quad = ViewQuad(Color{1, 0.5f, 1, 1}, nullptr);
  for (const auto& [name, colour] : expected) {
    auto material = std::make_shared<Engine::Material>(Engine::Shader::Find(name));
    material->color = Color::Green();
    material->mainTexture = Solid({255, 200, 255, 255});
    // A new material per shader keeps colour and texture from carrying over from the one before.
    quad->sharedMaterial = material;
    EXPECT_TRUE(Near(Win().Capture().At(kCx, kCy), colour)) << name;
  }
}

TEST_F(EffectsWindowTest, ARoundAvatarIsADiscOfItsPictureAndARingLeavesItsHole) {
  Engine::RectTransform* rt = MakeRect("avatar", MakeCanvas(), {80, 80});
  auto* avatar = rt->gameObject()->AddComponent<OriUI::CircleImage>();
  avatar->segements = 40;
  avatar->SetSprite(Engine::Sprite::Whole(Solid(kRed)));
  // The picture holds what was drawn at this moment; later changes to the avatar show only in a
  // new capture.
  Engine::Window::Picture picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx, kCy), kRed));
  // The disc has radius 40. Offset 37 is inside, (-6, 35) is 35.5 away and inside too, while (37,
  // 37) is 52.3 away and outside, though still in the rectangle.
  EXPECT_TRUE(Near(picture.At(kCx + 37, kCy), kRed)) << "just inside the edge";
  EXPECT_TRUE(Near(picture.At(kCx - 6, kCy + 35), kRed)) << "inside, up and left";
  EXPECT_TRUE(Near(picture.At(kCx + 37, kCy + 37), kBlack)) << "the rectangle's corner, outside the disc";
  EXPECT_TRUE(Near(picture.At(kCx - 37, kCy - 37), kBlack)) << "the opposite corner";

  avatar->fill = false;
  avatar->thickness = 10;
  // The disc has already been drawn, so the changed shape needs a rebuild. The ring now reaches
  // from 40 - 10 = 30 to 40: offset 25 is in the hole and 35 in the middle of the ring.
  avatar->SetVerticesDirty();
  picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx, kCy), kBlack)) << "the ring's hole";
  EXPECT_TRUE(Near(picture.At(kCx + 25, kCy), kBlack)) << "still in the hole";
  EXPECT_TRUE(Near(picture.At(kCx + 35, kCy), kRed)) << "on the ring";
  EXPECT_TRUE(Near(picture.At(kCx, kCy - 35), kRed)) << "on the ring, below";
}

TEST_F(EffectsWindowTest, TheDarkMaskDimsTheWindowAroundItsHole) {
  // Has to be set before the template below is loaded from these resources.
  Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR);
  Engine::Camera* camera = MakeCamera();
  // A white backdrop is needed because the window is black where nothing is drawn, and dimmed
  // black would look the same. Unlit/Color uses the material's colour alone, so the white comes
  // from the material's default and not from the vertices.
  ViewQuad(Color::White(), std::make_shared<Engine::Material>(Engine::Shader::Find("Unlit/Color")));
  auto* hole = Engine::Template::Load("UI/DarkHole")->Instantiate(camera->transform())->GetComponent<Game::DarkHole>();
  hole->cam = camera;
  // The mask gets its camera before this frame, and its hole only after it.
  Engine::Runtime::Tick(0.1f);
  hole->Set({50, 60, 100, 80});  // pixels 50..149 across, 60..139 up

  const Engine::Window::Picture picture = Win().Capture();
  // 255 * (1 - 0.6) = 102.
  const Color32 dimmed{102, 102, 102, 255};  // 60 % black over white
  EXPECT_TRUE(Near(picture.At(kCx, kCy), kWhite)) << "the hole's centre";
  // The inner probes sit two pixels inside the hole's edges and the outer ones about five beyond,
  // so a hole that is offset, scaled or upside down is noticed on at least one side.
  EXPECT_TRUE(Near(picture.At(52, 62), kWhite)) << "just inside the hole's lower-left corner";
  EXPECT_TRUE(Near(picture.At(147, 137), kWhite)) << "just inside its upper-right corner";
  EXPECT_TRUE(Near(picture.At(45, kCy), dimmed)) << "left of the hole";
  EXPECT_TRUE(Near(picture.At(kCx, 145), dimmed)) << "above it";
  EXPECT_TRUE(Near(picture.At(155, kCy), dimmed)) << "right of it";
  EXPECT_TRUE(Near(picture.At(kCx, 55), dimmed)) << "below it";
  EXPECT_TRUE(Near(picture.At(2, 197), dimmed)) << "the window's corner";
}

}  // namespace
