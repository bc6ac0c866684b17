#pragma once
// Lines of text laid out from a glyph atlas's metrics: kerning, wrapping at
// word boundaries and between CJK characters, line spacing. Positions are
// in pixels of the atlas's size, x from the line's start, lines from the top.
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

struct LayoutChar {
  char32_t code;
  Color color;
};

struct PlacedGlyph {
  char32_t code;
  float x;   // pen position on its line
  int line;  // 0 is the top line
  Color color;
};

struct TextLines {
  std::vector<PlacedGlyph> glyphs;  // spaces and line breaks included
  std::vector<float> widths;        // per line, trailing spaces not counted
  float lineHeight = 0;             // from one baseline to the next
  int ascent = 0;
  int lineSkip = 0;

  int LineCount() const { return static_cast<int>(widths.size()); }
  float Width() const;   // the widest line
  float Height() const;  // from the first line's top to the last line's bottom
};

// One drawn glyph: its corners (y up) and atlas coordinates.
struct GlyphQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  Color color;
};

class TextLayout {
 public:
  // wrapWidth <= 0 breaks lines only at line feeds.
  static TextLines Lay(GlyphAtlas& atlas, const std::vector<LayoutChar>& chars, float wrapWidth, float lineSpacing = 1);
  // Whether a line may end before chars[i].
  static bool CanBreakBefore(const std::vector<LayoutChar>& chars, size_t i);
  // The glyphs of the lines in a rectangle (y up), placed by the fractions of
  // its free room left of and above them (0.5 centres); when truncating, the
  // lines below the rectangle are left out. Every glyph is rasterised first,
  // so the atlas's texture is final when this returns.
  static std::vector<GlyphQuad> Quads(GlyphAtlas& atlas, const TextLines& lines, Rect r, Vector2 place, bool truncate);
};

}  // namespace Engine
