#pragma once
// The glyphs of one font at one pixel size, rasterised on first use into one
// texture. A character the font lacks comes from the fallback faces (Noto
// Sans, then Noto Sans CJK), so no text draws missing-glyph boxes while the
// system fonts are installed. When the texture fills up it is replaced by one
// twice as large; the growth listeners then rebuild what they drew.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Texture2D.h"
#include "engine/text/FontFace.h"

namespace Engine {

class Font;

struct Glyph {
  FontFace* face = nullptr;  // the face it comes from; none when no face has it
  GlyphMetrics metrics;
  // Its pixels in the atlas from the bottom-left corner, and where the quad
  // stands from the pen: left edge and top edge above the baseline.
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, top = 0;
  bool rasterised = false;
};

class GlyphAtlas {
 public:
  // The atlas of a font at a size; no font means the default UI font.
  // None when not even the default font can be opened.
  static GlyphAtlas* For(const Font* font, int size);
  // The font of texts that name none, and the first fallback of every font
  // (the language's system font, as a rule); "Arial.ttf" until set.
  static void SetDefaultFont(std::shared_ptr<Font> font);
  // Runs after any atlas replaced its texture.
  static void OnGrow(std::function<void()> listener);

  // Metrics only, without rasterising.
  const Glyph& Measure(char32_t c);
  // Rasterised into the texture (published with Apply at the next Texture call).
  const Glyph& Rasterise(char32_t c);
  int Kerning(char32_t left, char32_t right);
  int Ascent() const { return faces_.front()->Ascent(); }
  int LineSkip() const { return faces_.front()->LineSkip(); }
  int Size() const { return faces_.front()->Size(); }
  const std::shared_ptr<Texture2D>& Texture();
  int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

  explicit GlyphAtlas(std::vector<FontFace*> faces);

 private:
  FontFace* FaceOf(char32_t c) const;
  void Place(Glyph& glyph, const FontFace& face, SDL_Surface* surface);
  bool Reserve(int width, int height, int& x, int& y);
  void Grow();

  std::vector<FontFace*> faces_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::shared_ptr<Texture2D> texture_;
  bool dirty_ = false;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

}  // namespace Engine
