/*
 * Checks how sprites are cut from images: by an atlas file, from a whole PNG, and through a tag
 * whose atlas is supplied on demand. Each test writes its files into a temporary resource folder
 * and loads them by a path without extension. The same 4 x 2 image serves throughout, so rects,
 * pivots and UVs can be worked out by hand. Rects count in pixels from the bottom left corner,
 * while the image is written top row first.
 */
#include "engine/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/SpriteAtlasManager.h"
#include "tests/engine/ImageFiles.h"
#include "tests/engine/ResourcesTestSupport.h"

namespace Engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class SpriteAtlasTest : public ::testing::Test {
 protected:
  // A 4 x 2 image: the top row red, the bottom row blue.
  void WriteImage(const std::filesystem::path& file) {
    // Only the width is passed; eight pixels at four a row make the height 2.
    res.Write(file, Testing::EncodePng(4, {kRed, kRed, kRed, kRed, kBlue, kBlue, kBlue, kBlue}));
  }
  Testing::TempResources res;
};

TEST_F(SpriteAtlasTest, AtlasNamesItsSpritesOnTheSharedImage) {
  WriteImage("UI/Pieces.png");
  res.Write("UI/VeDidaAtlas.atlas", R"({"image": "Pieces.png", "sprites": [
      {"name": "HeiZi", "rect": [0, 0, 2, 1], "pivot": [0, 1], "border": [1, 0, 1, 0]},
      {"name": "BaiZi", "rect": [2, 1, 2, 1]}]})");
  // The requested type decides what the path yields; the extension is left to the loader.
  const auto atlas = Resources::Load<SpriteAtlas>("UI/VeDidaAtlas");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->Name(), "VeDidaAtlas");
  ASSERT_EQ(atlas->Sprites().size(), 2u);
  EXPECT_EQ(atlas->Sprites()[0]->Name(), "HeiZi");

  const auto hei = atlas->GetSprite("HeiZi");
  ASSERT_TRUE(hei);
  // Sprites refer to the atlas texture and do not carry a cut-out copy of their own.
  EXPECT_EQ(hei->Texture(), atlas->Texture());
  EXPECT_EQ(hei->rect(), (Rect{0, 0, 2, 1}));
  EXPECT_EQ(hei->Pivot(), Vector2(0, 1));
  EXPECT_EQ(hei->Border(), Vector4(1, 0, 1, 0));
  // The UVs are the rect's corners divided by the image size: 2 / 4 and 1 / 2 give 0.5 and 0.5.
  EXPECT_EQ(hei->OuterUV(), Vector4(0, 0, 0.5f, 0.5f));
  EXPECT_EQ(hei->Texture()->GetPixel(0, 0), kBlue) << "rects count from the bottom of the image";

  const auto bai = atlas->GetSprite("BaiZi");
  // Pivots are in pixels from the sprite's own corner, not the image's: half of 2 x 1 is (1, 0.5),
  // although the rect starts at (2, 1).
  EXPECT_EQ(bai->Pivot(), Vector2(1, 0.5f)) << "the centre by default";
  EXPECT_EQ(bai->Border(), Vector4::Zero());
  EXPECT_EQ(bai->OuterUV(), Vector4(0.5f, 0.5f, 1, 1));
  // Sprite names are case-sensitive, and an unknown one gives an empty result instead of an error.
  EXPECT_FALSE(atlas->GetSprite("heizi"));
}

TEST_F(SpriteAtlasTest, ImageDefaultsToTheAtlasName) {
  WriteImage("Book/EndGame/EndGame.png");
  // With no "image" key, the PNG of the same name beside the atlas is used. The rect covers all of
  // it, so the UVs run from 0 to 1.
  res.Write("Book/EndGame/EndGame.atlas", R"({"sprites": [{"name": "Img1", "rect": [0, 0, 4, 2]}]})");
  const auto atlas = Resources::Load<SpriteAtlas>("Book/EndGame/EndGame");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->GetSprite("Img1")->OuterUV(), Vector4(0, 0, 1, 1));
}

TEST_F(SpriteAtlasTest, PngLoadsAsOneWholeSprite) {
  WriteImage("Qizi/Flag.png");
  const auto sprite = Resources::Load<Sprite>("Qizi/Flag");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Name(), "Flag");
  EXPECT_EQ(sprite->rect(), (Rect{0, 0, 4, 2}));
  // Half of 4 x 2: a sprite made from a bare PNG also gets its pivot in the centre.
  EXPECT_EQ(sprite->Pivot(), Vector2(2, 1));
  EXPECT_EQ(sprite->OuterUV(), Vector4(0, 0, 1, 1));
  EXPECT_TRUE(std::dynamic_pointer_cast<Texture2D>(Resources::Load("Qizi/Flag"))) << "any kind: the texture first";
}

TEST_F(SpriteAtlasTest, MalformedAtlasesRaiseResourceError) {
  // The image exists so that each case fails for its own defect and not for a missing file.
  WriteImage("Pieces.png");
  // Pairs a fragment of the expected message with a text that has one defect. For "outside the
  // image", a rect at x 3 with width 2 ends at 5 on an image 4 wide.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not a JSON object", "[1]"},
      {"no \"sprites\" list", R"({"image": "Pieces.png"})"},
      {"is missing", R"({"image": "Nothing.png", "sprites": []})"},
      {"beside the atlas", R"({"image": "../Pieces.png", "sprites": []})"},
      {"needs a \"name\"", R"({"image": "Pieces.png", "sprites": [{"rect": [0, 0, 1, 1]}]})"},
      {"\"rect\" needs 4 numbers", R"({"image": "Pieces.png", "sprites": [{"name": "a", "rect": [0, 0, 1]}]})"},
      {"\"pivot\" needs numbers", R"({"image": "Pieces.png", "sprites": [{"name": "a", "rect": [0, 0, 1, 1], "pivot": ["x", 0]}]})"},
      {"outside the image", R"({"image": "Pieces.png", "sprites": [{"name": "a", "rect": [3, 0, 2, 1]}]})"},
      {"used twice", R"({"image": "Pieces.png", "sprites": [{"name": "a", "rect": [0, 0, 1, 1]},
                                                             {"name": "a", "rect": [1, 0, 1, 1]}]})"},
  };
  for (const auto& [message, text] : cases) {
    SCOPED_TRACE(message);
    // Every case overwrites the same file, so a failed load must not be remembered: the next case
    // would then report the previous message.
    res.Write("Atlas.atlas", text);
    try {
      Resources::Load<SpriteAtlas>("Atlas");
      // Reached only when the load did not throw.
      ADD_FAILURE() << "no error";
    } catch (const ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      // The message must also name the file, or its author could not tell which atlas to mend.
      EXPECT_NE(std::string(e.what()).find("Atlas.atlas"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Late-bound atlases: the first use of a tag asks once, the answer is kept
// and announced; no handler or a none answer gives no sprite, and a none
// answer lets a later use ask again.
TEST_F(SpriteAtlasTest, ALateBoundAtlasIsAskedForOnceAndKept) {
  // The manager's state is static and shared by all tests, so it is cleared before use.
  SpriteAtlasManager::Reset();
  WriteImage("UI/Pieces.png");
  res.Write("UI/Stones.atlas", R"({"image": "Pieces.png", "sprites": [{"name": "HeiZi", "rect": [0, 0, 2, 1]}]})");
  EXPECT_FALSE(SpriteAtlasManager::GetSprite("Stones#HeiZi"));  // nobody answers yet
  // A reference needs a tag and a sprite name, both non-empty, around the #; a plain path is left
  // to the ordinary loading.
  EXPECT_FALSE(SpriteAtlasManager::SplitReference("UI/Pieces"));
  EXPECT_FALSE(SpriteAtlasManager::SplitReference("#HeiZi"));
  EXPECT_FALSE(SpriteAtlasManager::SplitReference("Stones#"));

  int asked = 0, registered = 0;
  bool answerNone = true;
  SpriteAtlasManager::OnAtlasRequested([&](const std::string& tag, const SpriteAtlasManager::Answer& answer) {
    ++asked;
    // Answers from within the request, so the atlas is there when the waiting GetSprite goes on.
    answer(answerNone ? nullptr : Resources::Load<SpriteAtlas>("UI/" + tag));
  });
  SpriteAtlasManager::OnAtlasRegistered([&](const std::shared_ptr<SpriteAtlas>&) { ++registered; });
  EXPECT_FALSE(SpriteAtlasManager::GetSprite("Stones#HeiZi"));
  answerNone = false;
  const auto hei = SpriteAtlasManager::GetSprite("Stones#HeiZi");
  ASSERT_TRUE(hei);
  EXPECT_EQ(hei->rect(), (Rect{0, 0, 2, 1}));
  // A sprite missing from a kept atlas does not ask for the atlas again.
  EXPECT_FALSE(SpriteAtlasManager::GetSprite("Stones#NoSuchSprite"));
  EXPECT_EQ(SpriteAtlasManager::GetSprite("Stones#HeiZi"), hei);
  // One request got the none answer and one the atlas; the two later lookups used the kept one.
  // Only the real atlas was announced.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(registered, 1);
  // Both handlers capture locals of this test by reference and must not be called after it
  // returns, hence the closing reset.
  SpriteAtlasManager::Reset();
}

}  // namespace
}  // namespace Engine
