#include "engine/ui/Mesh.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/effects/EffectsFixture.h"
#include "ui/effects/PotSprite.h"
#include "ui/effects/RawImagePot.h"

namespace {

using Engine::Vector3;
using OriPlugin::PotSprite;

class PotSpriteTest : public EffectsTest {
 protected:
  PotSprite* MakePot() {
    pot_ = Engine::GameObject::Create("pot")->AddComponent<PotSprite>();
    return pot_;
  }
  PotSprite* pot_ = nullptr;
};

TEST_F(PotSpriteTest, IsAQuadSizedInPixelsAtAHundredAUnit) {
  auto* pot = MakePot();
  pot->SetSize({200, 100});
  Frames(1);
  const auto& mesh = *pot->gameObject()->GetComponent<Engine::MeshFilter>()->mesh;
  const std::vector<Vector3> corners{{-1, -0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {1, -0.5f, 0}};
  EXPECT_EQ(mesh.vertices, corners);
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(mesh.uv, (std::vector<Engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
  const auto* renderer = pot->gameObject()->GetComponent<Engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sharedMaterial, pot->material());
  EXPECT_EQ(pot->material()->shader->name(), "Unlit/Sprite/Opaque");
}

TEST_F(PotSpriteTest, ChangesShowOnTheNextFrame) {
  auto* pot = MakePot();
  auto first = std::make_shared<Engine::Texture2D>(2, 2);
  auto second = std::make_shared<Engine::Texture2D>(2, 2);
  pot->SetTexture(first);
  Frames(1);
  EXPECT_EQ(pot->material()->mainTexture, first);

  pot->SetTexture(second);
  pot->SetTransparent(true);
  pot->Color = Engine::Color(1, 0, 0, 0.5f);
  EXPECT_EQ(pot->material()->mainTexture, first) << "nothing changes before the late pass";
  Frames(1);
  EXPECT_EQ(pot->material()->mainTexture, second);
  EXPECT_EQ(pot->material()->shader->name(), "Unlit/Sprite/Transparent");
  for (const Engine::Color& c : pot->mesh()->colors) EXPECT_EQ(c, Engine::Color(1, 0, 0, 0.5f));
}

TEST_F(PotSpriteTest, UsesTheRenderPartsAlreadyOnItsObject) {
  auto* object = Engine::GameObject::Create("pot");
  auto* renderer = object->AddComponent<Engine::MeshRenderer>();
  auto* filter = object->AddComponent<Engine::MeshFilter>();
  auto* pot = object->AddComponent<PotSprite>();
  Frames(1);
  EXPECT_EQ(object->GetComponent<Engine::MeshRenderer>(), renderer);
  EXPECT_EQ(filter->mesh, pot->mesh());
  EXPECT_EQ(renderer->sharedMaterial, pot->material());
}

TEST_F(PotSpriteTest, TheNamedShadersAreTheRenderersOwn) {
  for (const char* name : {PotSprite::kTransparentShader, PotSprite::kOpaqueShader})
    EXPECT_NE(Engine::Shader::Find(name), nullptr) << name;
}

TEST(RawImagePotTest, SnapsToItsOriginSizeAtTheLowerAnchor) {
  Engine::Runtime::Reset();
  auto* object = Engine::GameObject::Create<Engine::RectTransform>("photo");
  auto* rt = static_cast<Engine::RectTransform*>(object->transform());
  rt->SetAnchorMin({0.2f, 0.3f});
  rt->SetAnchorMax({0.8f, 0.9f});
  auto* image = object->AddComponent<OriUI::RawImagePot>();
  image->OriginSize = {64, 48};
  image->SetOriginSize();
  ExpectNear(rt->AnchorMax(), {0.2f, 0.3f});
  ExpectNear(rt->SizeDelta(), {64, 48});
  Engine::Runtime::Reset();
}

}  // namespace
