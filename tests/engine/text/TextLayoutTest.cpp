// Lines laid out from real font metrics: where lines break, how wide they
// are, how far apart, and that the atlas rasterises each glyph once.
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Font.h"

namespace Engine {
namespace {

std::vector<LayoutChar> Chars(std::u32string_view text) {
  std::vector<LayoutChar> chars;
  for (char32_t c : text) chars.push_back({c, Color::White()});
  return chars;
}

// The text of each line, spaces kept.
std::vector<std::u32string> Lines(const TextLines& lines) {
  std::vector<std::u32string> out(static_cast<size_t>(lines.LineCount()));
  for (const PlacedGlyph& g : lines.glyphs)
    if (g.code != U'\n') out[static_cast<size_t>(g.line)] += g.code;
  return out;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  GlyphAtlas& Atlas(const char* font = "Arial.ttf", int size = 20) {
    fonts_.push_back(Font::Builtin(font));
    GlyphAtlas* atlas = GlyphAtlas::For(fonts_.back().get(), size);
    EXPECT_TRUE(atlas);
    return *atlas;
  }
  float Width(std::u32string_view text, const char* font = "Arial.ttf") { return TextLayout::Lay(Atlas(font), Chars(text), 0).Width(); }

  std::vector<std::shared_ptr<Font>> fonts_;
};

// A font may draw a box for a line feed or for a character that no face of
// the atlas holds; the line feed keeps no ink and the other gets the first
// face's box.
TEST_F(TextLayoutTest, ALineFeedAndACharacterNoFaceHoldsRasteriseSafely) {
  GlyphAtlas& atlas = Atlas("NotoSansCJKsc.ttc", 36);
  EXPECT_EQ(atlas.Rasterise(U'\n').width, 0);
  const Glyph& missing = atlas.Rasterise(U'\U0010FFFD');
  EXPECT_TRUE(missing.rasterised);
}

TEST_F(TextLayoutTest, BreaksAtWordsBetweenCjkCharactersAndInsideOverlongWords) {
  const float words = Width(U"alpha beta");
  struct Case {
    const char* name;
    const char* font;
    std::u32string text;
    float wrap;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      {"fits", "Arial.ttf", U"alpha beta", words + 1, {U"alpha beta"}},
      {"at the space", "Arial.ttf", U"alpha beta", words - 1, {U"alpha ", U"beta"}},
      {"line feed", "Arial.ttf", U"ab\ncd", 0, {U"ab", U"cd"}},
      {"long word", "Arial.ttf", U"abcdefghij", Width(U"abcde") + 1, {U"abcde", U"fghij"}},
      {"between CJK", "NotoSansCJKsc.ttc", U"五子棋游戏", Width(U"五子棋", "NotoSansCJKsc.ttc") + 1, {U"五子棋", U"游戏"}},
      {"no comma first", "NotoSansCJKsc.ttc", U"五子，棋", Width(U"五子", "NotoSansCJKsc.ttc") + 1, {U"五", U"子，", U"棋"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lines(TextLayout::Lay(Atlas(c.font), Chars(c.text), c.wrap)), c.lines);
  }
}

TEST_F(TextLayoutTest, LineWidthsLeaveOutTrailingSpacesAndLinesStandBySpacing) {
  GlyphAtlas& atlas = Atlas();
  const TextLines lines = TextLayout::Lay(atlas, Chars(U"alpha beta"), Width(U"alpha beta") - 1, 1.5f);
  ASSERT_EQ(lines.LineCount(), 2);
  EXPECT_FLOAT_EQ(lines.widths[0], Width(U"alpha"));
  EXPECT_FLOAT_EQ(lines.widths[1], Width(U"beta"));
  EXPECT_FLOAT_EQ(lines.lineHeight, atlas.LineSkip() * 1.5f);
  EXPECT_FLOAT_EQ(lines.Height(), lines.lineHeight + atlas.LineSkip());
}

TEST_F(TextLayoutTest, KerningNarrowsPairsThatTheFontKerns) {
  GlyphAtlas& atlas = Atlas("Arial.ttf", 40);
  const float apart = atlas.Measure(U'A').metrics.advance + atlas.Measure(U'V').metrics.advance;
  EXPECT_LT(TextLayout::Lay(atlas, Chars(U"AV"), 0).Width(), apart);
}

TEST_F(TextLayoutTest, TheAtlasRasterisesAGlyphOnceAndGrowsWithoutLosingGlyphs) {
  GlyphAtlas& atlas = Atlas("NotoSansCJKsc.ttc", 48);
  const Glyph first = atlas.Rasterise(U'五');
  const int count = atlas.GlyphCount();
  atlas.Rasterise(U'五');
  EXPECT_EQ(atlas.GlyphCount(), count);
  const Color32 ink = atlas.Texture()->GetPixel(first.x + first.width / 2, first.y + first.height / 2);
  for (char32_t c = 0x4E00; c < 0x4E00 + 200; ++c) atlas.Rasterise(c);  // more than one texture holds
  EXPECT_GT(atlas.Texture()->Height(), 128);
  EXPECT_EQ(atlas.Texture()->GetPixel(first.x + first.width / 2, first.y + first.height / 2), ink);
  EXPECT_EQ(atlas.Rasterise(U'五').x, first.x);
}

}  // namespace
}  // namespace Engine
