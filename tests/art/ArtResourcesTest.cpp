// The generated board, stone and effect images and the match sounds under
// res/, read through the engine's loaders as the game reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/DataFolders.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture2D.h"

namespace {

using Engine::Color32;
using Engine::Resources;
using Engine::Texture2D;

class ArtResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::DataFolders::SetBuiltInResources(GOMOKU_RES_DIR); }
  void TearDown() override { Engine::DataFolders::Reset(); }

  static std::shared_ptr<Texture2D> Image(const std::string& path) {
    auto texture = Resources::Load<Texture2D>(path);
    if (!texture) ADD_FAILURE() << path << " does not load";
    return texture;
  }
};

// Pixels counted as image files and the README count them: from the top-left
// corner, y downwards.
Color32 PixelFromTop(const Texture2D& image, int x, int y) { return image.GetPixel(x, image.Height() - 1 - y); }

int Luma(Color32 c) { return (c.r * 299 + c.g * 587 + c.b * 114) / 1000; }

TEST_F(ArtResourcesTest, ImagesLoadAsTexturesAndSpritesAtTheirSizes) {
  // Overlays are drawn at twice the size the templates show; the board at its own.
  const struct {
    const char* path;
    int size;
  } images[] = {{"Qizi/Images/HeiZi", 96},    {"Qizi/Images/BaiZi", 96}, {"Qizi/Images/LastMark", 32},
                {"Qizi/Images/WinMark", 112}, {"Qizi/Images/Flag", 96},  {"Qizi/Images/Board", 780},
                {"Effect/Images/Start", 600}, {"Effect/Images/Mate", 600}};
  for (const auto& [path, size] : images) {
    SCOPED_TRACE(path);
    const auto texture = Image(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), size);
    EXPECT_EQ(texture->Height(), size);
    const auto sprite = Resources::Load<Engine::Sprite>(path);
    ASSERT_TRUE(sprite) << "templates name these images as sprites";
    EXPECT_EQ(sprite->rect().width, static_cast<float>(size));
  }
}

enum class Look { Clear, Opaque, Dark, Light, Red, Gold };

bool Shows(Color32 c, Look look) {
  switch (look) {
    case Look::Clear: return c.a == 0;
    case Look::Opaque: return c.a == 255;
    case Look::Dark: return c.a == 255 && Luma(c) < 90;
    case Look::Light: return c.a == 255 && Luma(c) > 200;
    case Look::Red: return c.a == 255 && c.r > 170 && c.g < 100 && c.b < 100;
    case Look::Gold: return c.a == 255 && c.r > 230 && c.g > 170 && c.b < 140;
  }
  return false;
}

TEST_F(ArtResourcesTest, OverlaysShowTheirShapeOverClearCorners) {
  // Points as fractions of the image, from the top-left corner.
  const struct {
    const char* path;
    float u, v;
    Look look;
  } probes[] = {
      // Round stones that fill their square; the board shows in the corners.
      {"Qizi/Images/HeiZi", 0.5f, 0.5f, Look::Dark},
      {"Qizi/Images/HeiZi", 0.5f, 0.1f, Look::Dark},
      {"Qizi/Images/HeiZi", 0.9f, 0.5f, Look::Dark},
      {"Qizi/Images/HeiZi", 0, 0, Look::Clear},
      {"Qizi/Images/HeiZi", 0.99f, 0.99f, Look::Clear},
      {"Qizi/Images/HeiZi", 0.06f, 0.06f, Look::Clear},
      {"Qizi/Images/BaiZi", 0.5f, 0.5f, Look::Light},
      {"Qizi/Images/BaiZi", 0.1f, 0.5f, Look::Light},
      {"Qizi/Images/BaiZi", 0.5f, 0.85f, Look::Opaque},
      {"Qizi/Images/BaiZi", 0, 0.99f, Look::Clear},
      {"Qizi/Images/BaiZi", 0.99f, 0, Look::Clear},
      // A red dot in a white ring.
      {"Qizi/Images/LastMark", 0.5f, 0.5f, Look::Red},
      {"Qizi/Images/LastMark", 0.5f, 0.16f, Look::Light},
      {"Qizi/Images/LastMark", 0, 0, Look::Clear},
      // A ring that leaves the stone inside it visible.
      {"Qizi/Images/WinMark", 0.5f, 0.5f, Look::Clear},
      {"Qizi/Images/WinMark", 0.5f, 0.3f, Look::Clear},
      {"Qizi/Images/WinMark", 0.5f, 0.055f, Look::Gold},
      {"Qizi/Images/WinMark", 0.945f, 0.5f, Look::Gold},
      {"Qizi/Images/WinMark", 0, 0, Look::Clear},
      // Four red corner brackets around a clear point.
      {"Qizi/Images/Flag", 0.5f, 0.5f, Look::Clear},
      {"Qizi/Images/Flag", 0.5f, 0.1f, Look::Clear},
      {"Qizi/Images/Flag", 0.1f, 0.1f, Look::Red},
      {"Qizi/Images/Flag", 0.9f, 0.9f, Look::Red},
      {"Qizi/Images/Flag", 0.1f, 0.25f, Look::Red},
      {"Qizi/Images/Flag", 0, 0, Look::Clear},
      // Bursts over a clear background.
      {"Effect/Images/Start", 0.42f, 0.5f, Look::Dark},
      {"Effect/Images/Start", 0.58f, 0.5f, Look::Light},
      {"Effect/Images/Start", 0, 0, Look::Clear},
      {"Effect/Images/Mate", 0.5f, 0.5f, Look::Light},
      {"Effect/Images/Mate", 0.5f, 0.34f, Look::Gold},
      {"Effect/Images/Mate", 0, 0, Look::Clear},
      {"Effect/Images/Mate", 1, 1, Look::Clear},
  };
  for (const auto& [path, u, v, look] : probes) {
    const auto image = Image(path);
    ASSERT_TRUE(image);
    const int x = std::min(image->Width() - 1, static_cast<int>(u * static_cast<float>(image->Width())));
    const int y = std::min(image->Height() - 1, static_cast<int>(v * static_cast<float>(image->Height())));
    const Color32 c = PixelFromTop(*image, x, y);
    EXPECT_TRUE(Shows(c, look)) << path << " at (" << x << ", " << y << "): rgba " << +c.r << " " << +c.g << " "
                                << +c.b << " " << +c.a;
  }
}

TEST_F(ArtResourcesTest, AtlasHoldsTheSameStonesAsTheBoard) {
  const auto atlas = Resources::Load<Engine::SpriteAtlas>("VeDidaAtlas");
  ASSERT_TRUE(atlas);
  for (const char* name : {"HeiZi", "BaiZi"}) {
    SCOPED_TRACE(name);
    const auto sprite = atlas->GetSprite(name);
    ASSERT_TRUE(sprite);
    const auto stone = Image(std::string("Qizi/Images/") + name);
    ASSERT_TRUE(stone);
    ASSERT_EQ(sprite->rect().width, static_cast<float>(stone->Width()));
    ASSERT_EQ(sprite->rect().height, static_cast<float>(stone->Height()));
    const int left = static_cast<int>(sprite->rect().x);
    const int bottom = static_cast<int>(sprite->rect().y);
    int differing = 0;
    for (int y = 0; y < stone->Height(); ++y)
      for (int x = 0; x < stone->Width(); ++x)
        differing += atlas->Texture()->GetPixel(left + x, bottom + y) != stone->GetPixel(x, y);
    EXPECT_EQ(differing, 0) << "the drag preview must look like the placed stone";
  }
}

// The board image's grid, at the pixel positions the README gives.
constexpr int kBoardSize = 780;
constexpr int kMargin = 40;
constexpr int kStep = 50;

bool IsInk(const Texture2D& board, int x, int y) { return Luma(PixelFromTop(board, x, y)) < 90; }

TEST_F(ArtResourcesTest, BoardGridLiesOnItsDocumentedPixels) {
  const auto board = Image("Qizi/Images/Board");
  ASSERT_TRUE(board);
  for (int line = 0; line < 15; ++line) {
    SCOPED_TRACE(line);
    const int at = kMargin + line * kStep;
    const int between = kMargin + kStep / 2 + (line % 14) * kStep;  // the middle of a cell
    // A line of width 2 centred on the grid coordinate covers the pixels on both sides of it.
    for (const int pixel : {at - 1, at}) {
      EXPECT_TRUE(IsInk(*board, pixel, between)) << "column line at " << pixel;
      EXPECT_TRUE(IsInk(*board, between, pixel)) << "row line at " << pixel;
    }
    EXPECT_FALSE(IsInk(*board, at + 12, between)) << "wood right of column " << line;
    EXPECT_FALSE(IsInk(*board, between, at + 12)) << "wood below row " << line;
  }
  // Star points are dots around their crossing; other crossings are bare.
  for (const auto& [x, y, star] : {std::array<int, 3>{3, 3, 1}, {3, 11, 1}, {7, 7, 1}, {11, 3, 1}, {11, 11, 1},
                                   {4, 4, 0}, {7, 3, 0}, {1, 13, 0}}) {
    EXPECT_EQ(IsInk(*board, kMargin + x * kStep + 3, kMargin + y * kStep + 3), star == 1) << x << ", " << y;
  }
  // Wood all round the grid, opaque up to the edges.
  EXPECT_FALSE(IsInk(*board, kMargin - 15, kMargin - 15));
  EXPECT_FALSE(IsInk(*board, kBoardSize - kMargin + 15, kBoardSize - kMargin + 15));
  EXPECT_EQ(PixelFromTop(*board, kBoardSize / 2, 1).a, 255);
  EXPECT_EQ(PixelFromTop(*board, 1, kBoardSize / 2).a, 255);
}

nlohmann::json ReadJson(const std::string& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* Child(const nlohmann::json& tree, const std::string& name) {
  if (!tree.contains("children")) return nullptr;
  for (const auto& child : tree["children"])
    if (child.value("name", "") == name) return &child;
  return nullptr;
}

// The board template's corner markers must sit on the image's corner points,
// or every stone would stand off the lines.
TEST_F(ArtResourcesTest, BoardTemplateCornersFallOnTheImageCorners) {
  const auto tree = ReadJson(std::string(GOMOKU_RES_DIR) + "/Qizi/ChessBoard.prefab");
  ASSERT_TRUE(tree.is_object());
  const auto* frame = Child(tree, "Frame");
  ASSERT_TRUE(frame);
  const float frameWidth = (*frame)["transform"]["settings"]["sizeDelta"][0].get<float>();
  const float frameHeight = (*frame)["transform"]["settings"]["sizeDelta"][1].get<float>();
  const auto board = Image("Qizi/Images/Board");
  ASSERT_TRUE(board);
  const float pixelsPerUnit = static_cast<float>(board->Width()) / frameWidth;
  // Column 0 is on the left; which way local y points on screen is the
  // template's, so each marker's row may be either edge, one apiece.
  const struct {
    const char* marker;
    float column;
  } markers[] = {{"LeftBottom", kMargin}, {"RightTop", kBoardSize - kMargin}};
  std::vector<float> rows;
  for (const auto& [marker, column] : markers) {
    SCOPED_TRACE(marker);
    const auto* object = Child(tree, marker);
    ASSERT_TRUE(object);
    const float x = (frameWidth / 2 + (*object)["position"][0].get<float>()) * pixelsPerUnit;
    const float y = (frameHeight / 2 - (*object)["position"][1].get<float>()) * pixelsPerUnit;
    EXPECT_NEAR(x, column, 0.5f);
    EXPECT_TRUE(std::abs(y - kMargin) < 0.5f || std::abs(y - (kBoardSize - kMargin)) < 0.5f) << "row pixel " << y;
    rows.push_back(y);
  }
  EXPECT_NEAR(std::abs(rows[0] - rows[1]), kBoardSize - 2 * kMargin, 0.5f);
}

// The fields of a RIFF WAVE file that matter for the game's sounds.
struct Wave {
  int format = 0, channels = 0, sampleRate = 0, bits = 0;
  std::vector<int16_t> samples;
};

uint32_t LittleEndian(const std::string& bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size && at + i < bytes.size(); ++i)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return value;
}

Wave ReadWave(const std::string& bytes) {
  Wave wave;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wave;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t body = at + 8;
    const size_t size = std::min<size_t>(LittleEndian(bytes, at + 4, 4), bytes.size() - body);
    if (id == "fmt ") {
      wave.format = static_cast<int>(LittleEndian(bytes, body, 2));
      wave.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
      wave.sampleRate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
      wave.bits = static_cast<int>(LittleEndian(bytes, body + 14, 2));
    } else if (id == "data") {
      for (size_t i = 0; i + 1 < size; i += 2)
        wave.samples.push_back(static_cast<int16_t>(LittleEndian(bytes, body + i, 2)));
    }
    at = body + size + (size & 1);
  }
  return wave;
}

TEST_F(ArtResourcesTest, SoundsAreShortQuietMonoPcm) {
  const struct {
    const char* path;
    float shortest, longest;  // seconds
  } sounds[] = {{"Sound/Click", 0.03f, 0.2f}, {"Sound/Start", 0.4f, 1.5f}, {"Sound/Win", 0.6f, 2.0f},
                {"Sound/Lose", 0.6f, 2.0f},   {"Sound/Draw", 0.4f, 1.5f}};
  for (const auto& [path, shortest, longest] : sounds) {
    SCOPED_TRACE(path);
    const auto clip = Resources::Load<Engine::AudioClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetFormat(), Engine::AudioClip::Format::Wav);
    const Wave wave = ReadWave(clip->Bytes());
    EXPECT_EQ(wave.format, 1) << "PCM";
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.sampleRate, 44100);
    EXPECT_EQ(wave.bits, 16);
    ASSERT_FALSE(wave.samples.empty());
    const float seconds = static_cast<float>(wave.samples.size()) / 44100;
    EXPECT_GE(seconds, shortest);
    EXPECT_LE(seconds, longest);
    int peak = 0;
    for (const int16_t s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 32767 / 10) << "audible";
    EXPECT_LT(peak, 23198) << "at most -3 dBFS, far from clipping";
    // Silent ends: no pop when the sound starts or stops.
    EXPECT_LT(std::abs(static_cast<int>(wave.samples.front())), 300);
    EXPECT_LT(std::abs(static_cast<int>(wave.samples.back())), 300);
  }
}

}  // namespace
