/*
 * Checks how an Atlas finds sprites by name once OnAfterLoad has built its lookup from the
 * parallel Sprites and SpriteNames lists. Two tests fill the lists by hand, one with and one
 * without that call. The third loads an atlas through Resources from an image and a JSON
 * description, after registering the loader.
 */
#include "framework/resources/Atlas.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/engine/ImageFiles.h"
#include "tests/engine/ResourcesTestSupport.h"

namespace {

using OriUI::Atlas;

std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
  return std::make_shared<Engine::Sprite>(name, std::make_shared<Engine::Texture2D>(4, 4), Engine::Rect{0, 0, 4, 4});
}

TEST(AtlasTest, RepeatedNamesKeepTheFirstAndMissingSpritesAreSkipped) {
  Atlas atlas("Avatars");
  const auto a = MakeSprite("a");
  const auto b = MakeSprite("b");
  // Sprites and names pair up by index: the third pair repeats the name a, and the fourth has a
  // name but no sprite. Each of these logs one error, which makes the two entries expected below.
  atlas.Sprites = {a, b, MakeSprite("a2"), nullptr};
  atlas.SpriteNames = {"a", "b", "a", "gone"};
  Engine::LogCapture log;
  atlas.OnAfterLoad();
  EXPECT_EQ(log.Entries().size(), 2u);
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "精灵重复a"));
  EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "null sprite for gone"));
  EXPECT_EQ(atlas.GetSprite("a"), a);
  EXPECT_EQ(atlas.GetSprite("b"), b);
  EXPECT_EQ(atlas.GetSprite("A"), nullptr);
  EXPECT_EQ(atlas.GetSprite("gone"), nullptr);
  EXPECT_EQ(atlas.GetSprite(""), nullptr);
}

TEST(AtlasTest, AnAtlasNotYetBuiltIsEmpty) {
  Atlas atlas;
  atlas.Sprites = {MakeSprite("a")};
  atlas.SpriteNames = {"a"};
  EXPECT_EQ(atlas.GetSprite("a"), nullptr);
}

TEST(AtlasTest, LoadsFromAtlasResources) {
  Engine::Testing::TempResources res;
  // Four equal pixels at width 2 make a 2 by 2 image, so the two 1 by 1 rects below lie in
  // opposite corners.
  res.Write("Store/StoreAtlas.png", Engine::Testing::EncodePng(2, std::vector<Engine::Color32>(4, {1, 2, 3, 255})));
  res.Write("Store/StoreAtlas.atlas",
            R"({"sprites": [{"name": "Coin", "rect": [0, 0, 1, 1]}, {"name": "Gem", "rect": [1, 1, 1, 1]}]})");
  Atlas::RegisterLoader();
  auto atlas = Engine::Resources::Load<Atlas>("Store/StoreAtlas");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->SpriteNames, (std::vector<std::string>{"Coin", "Gem"}));
  ASSERT_NE(atlas->GetSprite("Gem"), nullptr);
  EXPECT_EQ(atlas->GetSprite("Gem")->rect().x, 1);
  EXPECT_NE(atlas->SpriteAtlas, nullptr);
  EXPECT_EQ(Engine::Resources::Load<Atlas>("Store/None"), nullptr);
}

}  // namespace
