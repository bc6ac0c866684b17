// What the draw list shares between draws, what the GPU keeps of textures,
// and meshes seen through cameras.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/Mesh.h"
#include "tests/support/OffscreenWindow.h"

namespace Engine {
namespace {

constexpr int kCx = OffscreenWindowTest::kWidth / 2, kCy = OffscreenWindowTest::kHeight / 2;

std::shared_ptr<Sprite> SpriteOf(Color32 colour) {
  auto texture = std::make_shared<Texture2D>(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, colour);
  texture->Apply();
  return std::make_shared<Sprite>("solid", texture, Rect{0, 0, 2, 2});
}

class BatchAndViewTest : public OffscreenWindowTest {
 protected:
  Image* AddImage(Transform* parent, std::shared_ptr<Sprite> sprite, Vector2 at = {0, 0}) {
    auto* image = MakeRect("image", parent, {10, 10}, at)->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    return image;
  }
  DrawList Build() {
    DrawList list;
    DrawListBuilder::Build(list, kWidth, kHeight);
    return list;
  }
};

TEST_F(BatchAndViewTest, DrawsShareABatchUntilTextureMaterialOrClipChanges) {
  RectTransform* canvas = MakeCanvas();
  const auto wood = SpriteOf({200, 150, 80, 255}), stone = SpriteOf({0, 0, 0, 255});
  for (int i = 0; i < 20; ++i) AddImage(canvas, wood, {float(i), 0});
  EXPECT_EQ(Build().DrawCalls(), 1);

  AddImage(canvas, stone);
  AddImage(canvas, stone)->SetMaterial(std::make_shared<Material>(Shader::Find("UI/Default-Grey")));
  Image* clip = AddImage(canvas, nullptr);
  clip->gameObject()->AddComponent<Mask>();
  AddImage(clip->transform(), wood);
  AddImage(canvas, wood);  // after the mask: the canvas's own state again
  const DrawList list = Build();
  // wood, stone, grey stone, the mask's rectangle, clipped wood, wood
  EXPECT_EQ(list.DrawCalls(), 6);
  EXPECT_EQ(list.DistinctStates(), 5);
  EXPECT_TRUE(list.batches[4].clip.on);
  EXPECT_FALSE(list.batches[5].clip.on);
}

// A board's black and white stones alternate in the hierarchy but never
// overlap: two draw calls. One stone laid over another keeps its order.
TEST_F(BatchAndViewTest, DrawsThatDoNotOverlapJoinEarlierBatchesOthersKeepTheirOrder) {
  RectTransform* canvas = MakeCanvas();
  const auto black = SpriteOf({0, 0, 0, 255}), white = SpriteOf({255, 255, 255, 255});
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) AddImage(canvas, (x + y) % 2 ? white : black, {x * 10.0f - 40, y * 10.0f - 40});
  DrawList list = Build();
  EXPECT_EQ(list.DrawCalls(), 2);
  EXPECT_EQ(list.indices.size(), 64u * 6);
  EXPECT_EQ(list.batches[1].firstIndex, list.batches[0].indexCount);

  AddImage(canvas, black, {75, 75});
  AddImage(canvas, white, {80, 80});  // over the black one just before it
  AddImage(canvas, black, {85, 85});  // over that white one
  list = Build();
  EXPECT_EQ(list.DrawCalls(), 3);  // the first two join the board's batches, the third must follow
  const Window::Picture picture = Win().Capture();
  EXPECT_TRUE(Near(picture.At(kCx + 78, kCy + 78), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(picture.At(kCx + 83, kCy + 83), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(picture.At(kCx - 40, kCy - 40), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(picture.At(kCx - 30, kCy - 40), {255, 255, 255, 255}));
}

TEST_F(BatchAndViewTest, ATextureUploadsOnceAndIsReleasedWithItsAsset) {
  RectTransform* canvas = MakeCanvas();
  GlTextures& gpu = Win().Renderer().Textures();
  Image* image = AddImage(canvas, SpriteOf({255, 0, 0, 255}));
  Win().Capture();
  const int uploads = gpu.Uploads(), kept = gpu.Count();
  Win().Capture();
  Win().Capture();
  EXPECT_EQ(gpu.Uploads(), uploads);

  std::shared_ptr<Texture2D> texture = image->sprite()->Texture();
  texture->SetPixel(0, 0, {0, 255, 0, 255});
  texture->Apply();
  Win().Capture();
  EXPECT_EQ(gpu.Uploads(), uploads + 1) << "new pixels go up again";

  texture.reset();
  Object::DestroyImmediate(image->gameObject());
  Win().Capture();
  EXPECT_EQ(gpu.Count(), kept - 1);
}

// A red square of side 2 at the origin, seen from 10 units in front.
TEST_F(BatchAndViewTest, AMeshDrawsThroughOrthographicAndPerspectiveCameras) {
  struct Case {
    const char* name;
    bool orthographic;
    int halfPixels;  // the square's half side on a 200 px high view
  };
  const Case cases[] = {
      {"orthographic, 5 units up from the centre", true, 20},
      {"perspective, 60 degrees", false, 17},  // 100 / (10 * tan 30)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::Reset();
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = c.orthographic;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    mesh->colors.assign(4, Color::Red());
    GameObject* square = GameObject::Create("Square");
    square->AddComponent<MeshFilter>()->mesh = mesh;
    square->AddComponent<MeshRenderer>();
    const Window::Picture picture = Win().Capture();
    EXPECT_TRUE(Near(picture.At(kCx, kCy), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(kCx + c.halfPixels - 3, kCy + c.halfPixels - 3), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(kCx + c.halfPixels + 3, kCy), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(kCx, kCy - c.halfPixels - 3), {0, 0, 0, 255}));
  }
}

}  // namespace
}  // namespace Engine
