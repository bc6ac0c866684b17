/*
 * Text is laid out in two passes: Lay turns characters into pen positions and line widths from
 * glyph metrics alone, then Quads places those lines in a rectangle and adds atlas coordinates. On
 * overflow Lay takes the unfinished word back off the line and lays it again on the next. Both
 * passes need the same atlas, since positions are in pixels of its size.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace Engine {

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// A line may break on either side of these characters without a space, as far as the punctuation
// rules in CanBreakBefore allow.
bool IsWide(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// Punctuation that never starts a line, and that never ends one.
bool ClosesPhrase(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉”’…—,.;:?!)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool OpensPhrase(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（《「『【〈“‘([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

// The first character of a line gets no kerning, so a character moved to a new line has to be
// measured again with the new start.
float Advance(GlyphAtlas& atlas, const std::vector<LayoutChar>& chars, size_t i, size_t lineStart) {
  const float kern = i > lineStart ? static_cast<float>(atlas.Kerning(chars[i - 1].code, chars[i].code)) : 0.0f;
  return static_cast<float>(atlas.Measure(chars[i].code).metrics.advance) + kern;
}

// Where the line that overflows at i ends: the last break chance after its
// start, or right before i when the line is a single unbroken word.
size_t BreakPoint(const std::vector<LayoutChar>& chars, size_t lineStart, size_t i) {
  for (size_t b = i; b > lineStart; --b)
    if (TextLayout::CanBreakBefore(chars, b)) return b;
  return i;
}
}  // namespace

float TextLines::Width() const { return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end()); }

// Only the steps between baselines take the line spacing: three lines at lineHeight 30 and
// lineSkip 20 give 2 * 30 + 20 = 80.
float TextLines::Height() const {
  return widths.empty() ? 0 : lineHeight * static_cast<float>(widths.size() - 1) + static_cast<float>(lineSkip);
}

bool TextLayout::CanBreakBefore(const std::vector<LayoutChar>& chars, size_t i) {
  if (i == 0 || i >= chars.size()) return false;
  const char32_t before = chars[i - 1].code, here = chars[i].code;
  if (ClosesPhrase(here) || OpensPhrase(before) || IsSpace(here)) return false;
  return IsSpace(before) || IsWide(before) || IsWide(here);
}

TextLines TextLayout::Lay(GlyphAtlas& atlas, const std::vector<LayoutChar>& chars, float wrapWidth, float lineSpacing) {
  TextLines lines;
  lines.ascent = atlas.Ascent();
  lines.lineSkip = atlas.LineSkip();
  lines.lineHeight = static_cast<float>(atlas.LineSkip()) * lineSpacing;
  size_t start = 0;
  float x = 0, inked = 0;  // pen, and the pen after the last character that is not a space
  int line = 0;
  auto endLine = [&](size_t next) {
    lines.widths.push_back(inked);
    ++line;
    start = next;
    x = inked = 0;
  };
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i].code == U'\n') {
      lines.glyphs.push_back({chars[i].code, x, line, chars[i].color});
      endLine(i + 1);
      continue;
    }
    float advance = Advance(atlas, chars, i, start);
    // A space may hang over the edge, and a line's first character stays however wide it is, so a
    // wrapped line holds at least one character and the loop moves on.
    if (wrapWidth > 0 && i > start && !IsSpace(chars[i].code) && x + advance > wrapWidth) {
      const size_t cut = BreakPoint(chars, start, i);
      // Each earlier character left exactly one glyph, so the tail can be counted off. With
      // advances of 10, no kerning and wrapWidth 45, "ab cd" overflows at d (40 + 10): the cut
      // falls before c, one glyph goes, the line's width drops back to 20 and c restarts at x 0.
      const size_t placed = lines.glyphs.size() - (i - cut);
      lines.glyphs.resize(placed);
      inked = 0;
      for (const PlacedGlyph& g : lines.glyphs)
        if (g.line == line && !IsSpace(g.code)) inked = g.x + static_cast<float>(atlas.Measure(g.code).metrics.advance);
      endLine(cut);
      for (size_t k = cut; k < i; ++k) {
        lines.glyphs.push_back({chars[k].code, x, line, chars[k].color});
        x += Advance(atlas, chars, k, start);
        inked = x;
      }
      advance = Advance(atlas, chars, i, start);
    }
    lines.glyphs.push_back({chars[i].code, x, line, chars[i].color});
    x += advance;
    if (!IsSpace(chars[i].code)) inked = x;
  }
  // Closes the last line, so empty text still has one line of width 0, and a final line feed adds
  // an empty one.
  lines.widths.push_back(inked);
  return lines;
}

std::vector<GlyphQuad> TextLayout::Quads(GlyphAtlas& atlas, const TextLines& lines, Rect r, Vector2 place, bool truncate) {
  for (const PlacedGlyph& g : lines.glyphs) atlas.Rasterise(g.code);  // first, so the texture no longer grows
  const std::shared_ptr<Texture2D>& texture = atlas.Texture();
  const float texW = static_cast<float>(texture->Width()), texH = static_cast<float>(texture->Height());
  const float top = r.YMax() - (r.height - lines.Height()) * place.y;
  std::vector<GlyphQuad> quads;
  for (const PlacedGlyph& g : lines.glyphs) {
    const Glyph& glyph = atlas.Rasterise(g.code);
    const float baseline = top - static_cast<float>(lines.ascent) - lines.lineHeight * static_cast<float>(g.line);
    if (glyph.width == 0) continue;
    // The top line is kept even when it does not fit; half a pixel of slack keeps rounding from
    // dropping a line that just does.
    if (truncate && g.line > 0 && baseline - static_cast<float>(lines.lineSkip - lines.ascent) < r.y - 0.5f) continue;
    const float x0 = r.x + (r.width - lines.widths[g.line]) * place.x + g.x + static_cast<float>(glyph.left);
    const float y1 = baseline + static_cast<float>(glyph.top);
    quads.push_back({x0, y1 - static_cast<float>(glyph.height), x0 + static_cast<float>(glyph.width), y1,
                     static_cast<float>(glyph.x) / texW, static_cast<float>(glyph.y) / texH,
                     static_cast<float>(glyph.x + glyph.width) / texW, static_cast<float>(glyph.y + glyph.height) / texH,
                     g.color});
  }
  return quads;
}

}  // namespace Engine
