/*
 * Checks pixel access, decoding and version counting of textures held in memory. Row 0 is the
 * bottom row, while PNG data starts with the top one, so Decode has to turn the rows over. Single
 * pixels outside the image are tolerated, whereas a pixel list of the wrong length throws.
 */
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/ResourceError.h"
#include "tests/engine/ImageFiles.h"

namespace Engine {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kGhost{10, 20, 30, 40};

TEST(Texture2D, PixelsAreSetReadAndApplied) {
  Texture2D texture(3, 2);
  EXPECT_EQ(texture.GetPixels32().size(), 6u);
  EXPECT_EQ(texture.GetPixel(2, 1), Color32{}) << "starts transparent black";
  texture.SetPixel(2, 1, kRed);
  // Valid x runs from 0 to 2 here, so 3 is the first column outside.
  texture.SetPixel(3, 0, kGreen);   // outside: ignored
  texture.SetPixel(-1, 0, kGreen);
  EXPECT_EQ(texture.GetPixel(2, 1), kRed);
  // Pixel (2, 1) sits at y * width + x = 1 * 3 + 2 = 5.
  EXPECT_EQ(texture.GetPixels32()[5], kRed) << "bottom row first";
  EXPECT_EQ(texture.GetPixel(0, 2), Color32{}) << "outside reads transparent black";

  std::vector<Color32> all(6, kBlue);
  texture.SetPixels32(all);
  EXPECT_EQ(texture.GetPixel(2, 1), kBlue);
  // The list must hold exactly 3 x 2 = 6 pixels; one too few is refused, not padded.
  EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(5)), std::invalid_argument);
  EXPECT_THROW(Texture2D(-1, 2), std::invalid_argument);
  EXPECT_THROW(Texture2D(2, 2, std::vector<Color32>(3)), std::invalid_argument);
  EXPECT_EQ(Texture2D(2, 1, {kRed, kGreen}).GetPixel(1, 0), kGreen) << "taken pixels, bottom row first";

  // None of the writes above counted; only Apply raises the version, once per call even if nothing
  // changed between.
  EXPECT_EQ(texture.AppliedVersion(), 0u);
  texture.Apply();
  texture.Apply();
  EXPECT_EQ(texture.AppliedVersion(), 2u);
}

TEST(Texture2D, DecodedPngHasItsBottomRowAtYZero) {
  // Top row red, green; bottom row blue, half-transparent.
  const auto png = Testing::EncodePng(2, {kRed, kGreen, kBlue, kGhost});
  const auto texture = Texture2D::Decode("Board", png);
  ASSERT_EQ(texture->Width(), 2);
  ASSERT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->Name(), "Board");
  // Red was encoded first, in the top row, and so ends at y = 1.
  EXPECT_EQ(texture->GetPixel(0, 1), kRed);
  EXPECT_EQ(texture->GetPixel(1, 1), kGreen);
  EXPECT_EQ(texture->GetPixel(0, 0), kBlue);
  EXPECT_EQ(texture->GetPixel(1, 0), kGhost);
  EXPECT_EQ(texture->AppliedVersion(), 1u) << "a decoded image is ready to draw";
}

TEST(Texture2D, PngWithoutAlphaDecodesOpaque) {
  // The pixel has alpha 0, but false leaves the alpha channel out of the file, so Decode must fill
  // in 255.
  const auto png = Testing::EncodePng(1, {Color32{1, 2, 3, 0}}, false);
  EXPECT_EQ(Texture2D::Decode("rgb", png)->GetPixel(0, 0), (Color32{1, 2, 3, 255}));
}

TEST(Texture2D, BytesThatAreNoImageRaiseResourceError) {
  const auto png = Testing::EncodePng(1, {kRed});
  // Covers no bytes, bytes of another kind, and a real PNG cut in half, which starts correctly and
  // breaks off later.
  for (const std::string& bytes : {std::string(), std::string("not a png"), png.substr(0, png.size() / 2)}) {
    EXPECT_THROW(Texture2D::Decode("broken", bytes), ResourceError);
  }
}

}  // namespace
}  // namespace Engine
