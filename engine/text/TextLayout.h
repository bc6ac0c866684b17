#pragma once
// Lines of text laid out from a glyph atlas's metrics: kerning, wrapping at
// word boundaries and between CJK characters, line spacing. Positions are
// in pixels of the atlas's size, x from the line's start, lines from the top.
#include <vector>

#include "engine/Color.h"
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

class TextLayout {
 public:
  // wrapWidth <= 0 breaks lines only at line feeds.
  static TextLines Lay(GlyphAtlas& atlas, const std::vector<LayoutChar>& chars, float wrapWidth, float lineSpacing = 1);
  // Whether a line may end before chars[i].
  static bool CanBreakBefore(const std::vector<LayoutChar>& chars, size_t i);
};

}  // namespace Engine
