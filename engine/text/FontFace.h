#pragma once
// One face of a font file opened at one pixel size, shared by everything
// that draws or measures with it. Faces stay open until the program ends.
#include <SDL2/SDL_ttf.h>

#include <filesystem>

namespace Engine {

struct GlyphMetrics {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;  // ink box from the pen, y up
  int advance = 0;
};

class FontFace {
 public:
  // The same face for the same file, face index and size; none when the
  // file cannot be opened as a font.
  static FontFace* Get(const std::filesystem::path& file, int faceIndex, int size);

  bool HasGlyph(char32_t c) const;
  GlyphMetrics Metrics(char32_t c) const;
  // The spacing change between two neighbouring characters of this face.
  int Kerning(char32_t left, char32_t right) const;
  int Ascent() const { return TTF_FontAscent(font_); }
  int LineSkip() const { return TTF_FontLineSkip(font_); }
  int Size() const { return size_; }
  // The glyph as white pixels with coverage in alpha; surface x 0 is the
  // pen's position plus the smaller of 0 and minX, surface y 0 the ascent.
  SDL_Surface* Render(char32_t c) const;

  FontFace(TTF_Font* font, int size) : font_(font), size_(size) {}
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

 private:
  TTF_Font* font_;
  int size_;
};

}  // namespace Engine
