// Every image is read back by an independent decoder (zbar): the text must
// come back whole, the symbol must be the smallest version for the mode
// the text allows, and the margin must stay light.
#include "framework/qr/QRGenerator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Texture2D.h"
#include "tests/support/QRDecode.h"

namespace OriPlugin::QR {
namespace {

using Gomoku::Test::Decode;

constexpr Engine::Color32 kDark{0, 0, 0, 255};
constexpr Engine::Color32 kLight{255, 255, 255, 255};

int VersionOf(const Engine::Texture2D& texture) {
  const int modules = texture.Width() / QRGenerator::PIXELS_PER_MODULE - 2 * QRGenerator::MARGIN_MODULES;
  EXPECT_EQ((modules - 17) % 4, 0) << "not a QR symbol width: " << modules;
  return (modules - 17) / 4;
}

struct Case {
  const char* name;
  std::string text;
  // The smallest version at level L for the mode the text must travel in:
  // each text is sized so that a wider mode would need a larger symbol.
  int version;

  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

std::string LongAddress() {
  std::string url = "https://gomoku.example.com/ucenter/user/reset_password.html?appId=10086&token=";
  while (url.size() < 300) url += "a1b2c3d4e5";
  return url.substr(0, 300);
}

class QRGeneratorRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(QRGeneratorRoundTrip, DecodesToTheSameTextAtTheSmallestVersion) {
  const Case& c = GetParam();
  const auto texture = QRGenerator::EncodeString(c.text);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), texture->Height());
  EXPECT_EQ(texture->Width(), (17 + 4 * c.version + 8) * 20);
  EXPECT_EQ(VersionOf(*texture), c.version);
  EXPECT_EQ(Decode(*texture), std::vector<std::string>{c.text});
}

INSTANTIATE_TEST_SUITE_P(
    Modes, QRGeneratorRoundTrip,
    ::testing::Values(
        // 41 digits: version 1 holds them only in numeric mode.
        Case{"Numeric", "12345678901234567890123456789012345678901", 1},
        // 25 characters: version 1 holds them only in alphanumeric mode.
        Case{"Alphanumeric", "HTTP://GOMOKU.EXAMPLE/A-1", 1},
        // Lower case is not alphanumeric: the text keeps its case in bytes.
        Case{"LowerCaseBytes", "https://a.example/x", 2},
        // 17 Latin-1 characters fit version 1 as ISO-8859-1 bytes, not as UTF-8.
        Case{"Latin1", "Café crème über ü", 1},
        // 13 characters are 39 UTF-8 bytes: version 3 (version 2 holds 32 bytes).
        Case{"ChineseUtf8", "五子棋在线对战，欢迎加入！", 3},
        // 300 bytes: version 11 (version 10 holds 271).
        Case{"LongAddress", LongAddress(), 11}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(QRGenerator, MarginIsLightAndFinderCornerIsDark) {
  const Engine::Color32 dark{10, 40, 90, 255};
  const Engine::Color32 light{250, 240, 200, 255};
  const auto texture = QRGenerator::EncodeString("0", dark, light);
  ASSERT_EQ(texture->Width(), 580);
  const int side = texture->Width();
  for (int i = 0; i < side; ++i) {
    for (int m = 0; m < 80; ++m) {
      ASSERT_EQ(texture->GetPixel(i, m), light) << i << "," << m;
      ASSERT_EQ(texture->GetPixel(i, side - 1 - m), light);
      ASSERT_EQ(texture->GetPixel(m, i), light);
      ASSERT_EQ(texture->GetPixel(side - 1 - m, i), light);
    }
  }
  // The block just inside the margin's top-left corner (image row 80 from the top).
  for (int dy = 0; dy < 20; ++dy)
    for (int dx = 0; dx < 20; ++dx) EXPECT_EQ(texture->GetPixel(80 + dx, side - 81 - dy), dark);
  EXPECT_GT(texture->AppliedVersion(), 0u);
}

TEST(QRGenerator, HigherLevelsNeedLargerSymbolsAndStillDecode) {
  const std::string text = "https://gomoku.example.com/feedback?uid=123";
  const auto low = QRGenerator::EncodeString(text, kDark, kLight, ErrorCorrectionLevel::L);
  const auto high = QRGenerator::EncodeString(text, kDark, kLight, ErrorCorrectionLevel::H);
  EXPECT_GT(high->Width(), low->Width());
  EXPECT_EQ(Decode(*high), std::vector<std::string>{text});
}

TEST(QRGenerator, TextTooLongForAnySymbolRaises) {
  EXPECT_THROW(QRGenerator::EncodeString(std::string(8000, 'x')), std::runtime_error);
}

}  // namespace
}  // namespace OriPlugin::QR
