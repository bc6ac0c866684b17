#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "engine/Font.h"

namespace Engine {

namespace {
constexpr int kWidth = 512;
constexpr int kFirstHeight = 128;
constexpr int kLargestHeight = 4096;
constexpr int kPadding = 1;  // keeps neighbours out of linear filtering

std::vector<std::function<void()>>& GrowListeners() {
  static std::vector<std::function<void()>> listeners;
  return listeners;
}

std::shared_ptr<Font> Fallback(const char* name) {
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  auto it = fonts.find(name);
  if (it == fonts.end()) it = fonts.emplace(name, Font::Builtin(name)).first;
  return it->second;
}

void AddFace(std::vector<FontFace*>& faces, const Font* font, int size) {
  if (!font) return;
  FontFace* face = FontFace::Get(font->File(), font->FaceIndex(), size);
  if (face && std::find(faces.begin(), faces.end(), face) == faces.end()) faces.push_back(face);
}

// The rows of the surface that hold ink, and its columns.
struct Ink {
  int x0, y0, x1, y1;  // inclusive-exclusive, surface coordinates (y down)
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Uint8 AlphaAt(const SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 pixel = 0;
  std::memcpy(&pixel, row + x * 4, 4);
  return static_cast<Uint8>((pixel & s->format->Amask) >> s->format->Ashift);
}

Ink FindInk(const SDL_Surface* s) {
  Ink ink{s->w, s->h, 0, 0};
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (AlphaAt(s, x, y) != 0) {
        ink.x0 = std::min(ink.x0, x);
        ink.y0 = std::min(ink.y0, y);
        ink.x1 = std::max(ink.x1, x + 1);
        ink.y1 = std::max(ink.y1, y + 1);
      }
  return ink;
}

std::shared_ptr<Font>& DefaultFont() {
  static std::shared_ptr<Font> font = Fallback("Arial.ttf");
  return font;
}
}  // namespace

void GlyphAtlas::SetDefaultFont(std::shared_ptr<Font> font) { DefaultFont() = font ? std::move(font) : Fallback("Arial.ttf"); }

GlyphAtlas* GlyphAtlas::For(const Font* font, int size) {
  static std::map<std::tuple<std::string, int, std::string, int, int>, std::unique_ptr<GlyphAtlas>> atlases;
  const std::shared_ptr<Font> fallbackFont = DefaultFont();
  const Font* primary = font ? font : fallbackFont.get();
  if (!primary || size <= 0) return nullptr;
  // The default font is part of the key: it is the first fallback.
  auto key = std::make_tuple(primary->File().string(), primary->FaceIndex(),
                             fallbackFont ? fallbackFont->File().string() : std::string(),
                             fallbackFont ? fallbackFont->FaceIndex() : 0, size);
  auto it = atlases.find(key);
  if (it != atlases.end()) return it->second.get();
  std::vector<FontFace*> faces;
  AddFace(faces, primary, size);
  AddFace(faces, fallbackFont.get(), size);
  for (const char* name : {"Arial.ttf", "NotoSans.ttf", "NotoSansCJKsc.ttc"}) AddFace(faces, Fallback(name).get(), size);
  auto atlas = faces.empty() ? nullptr : std::make_unique<GlyphAtlas>(std::move(faces));
  return atlases.emplace(std::move(key), std::move(atlas)).first->second.get();
}

void GlyphAtlas::OnGrow(std::function<void()> listener) { GrowListeners().push_back(std::move(listener)); }

GlyphAtlas::GlyphAtlas(std::vector<FontFace*> faces)
    : faces_(std::move(faces)), texture_(std::make_shared<Texture2D>(kWidth, kFirstHeight)) {
  texture_->SetName("Font Texture");
}

FontFace* GlyphAtlas::FaceOf(char32_t c) const {
  for (FontFace* face : faces_)
    if (face->HasGlyph(c)) return face;
  return nullptr;
}

const Glyph& GlyphAtlas::Measure(char32_t c) {
  auto [it, added] = glyphs_.try_emplace(c);
  if (added) {
    it->second.face = FaceOf(c);
    it->second.metrics = (it->second.face ? it->second.face : faces_.front())->Metrics(c);
  }
  return it->second;
}

const Glyph& GlyphAtlas::Rasterise(char32_t c) {
  Measure(c);
  Glyph& glyph = glyphs_[c];
  if (glyph.rasterised) return glyph;
  glyph.rasterised = true;
  // A line break or other control character has no ink, whatever a font draws for it.
  if (c < U' ') return glyph;
  FontFace* face = glyph.face ? glyph.face : faces_.front();
  if (SDL_Surface* surface = face->Render(c)) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba) {
      Place(glyph, *face, rgba);
      SDL_FreeSurface(rgba);
    }
  }
  return glyph;
}

// Copies the ink of the surface into a free place and notes where the quad stands.
// face drew the glyph: its own, or the first face for a character no face holds.
void GlyphAtlas::Place(Glyph& glyph, const FontFace& face, SDL_Surface* surface) {
  const Ink ink = FindInk(surface);
  if (ink.Empty()) return;
  const int w = ink.x1 - ink.x0, h = ink.y1 - ink.y0;
  int x = 0, y = 0;
  while (!Reserve(w, h, x, y)) {
    if (texture_->Height() >= kLargestHeight || w + 2 * kPadding > kWidth) return;
    Grow();
  }
  glyph.x = x;
  glyph.y = y;
  glyph.width = w;
  glyph.height = h;
  glyph.left = std::min(0, glyph.metrics.minX) + ink.x0;
  glyph.top = face.Ascent() - ink.y0;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      texture_->SetPixel(x + col, y + h - 1 - row, Color32{255, 255, 255, AlphaAt(surface, ink.x0 + col, ink.y0 + row)});
  dirty_ = true;
}

// Shelves from the bottom up: a glyph goes right of the last one, or on a new shelf.
bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
  if (shelfX_ + width + kPadding > texture_->Width()) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = kPadding;
    shelfHeight_ = 0;
  }
  if (shelfX_ + width + kPadding > texture_->Width() || shelfY_ + height + kPadding > texture_->Height()) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

// Twice the height: rows are stored bottom row first, so the glyphs keep
// their pixel places and the new rows come on top.
void GlyphAtlas::Grow() {
  auto bigger = std::make_shared<Texture2D>(kWidth, texture_->Height() * 2);
  bigger->SetName(texture_->Name());
  std::vector<Color32> pixels = texture_->GetPixels32();
  pixels.resize(bigger->GetPixels32().size());
  bigger->SetPixels32(pixels);
  texture_ = std::move(bigger);
  dirty_ = true;
  for (const auto& listener : GrowListeners()) listener();
}

int GlyphAtlas::Kerning(char32_t left, char32_t right) {
  const Glyph& a = Measure(left);
  FontFace* face = a.face;
  return face && face == Measure(right).face ? face->Kerning(left, right) : 0;
}

const std::shared_ptr<Texture2D>& GlyphAtlas::Texture() {
  if (dirty_) {
    texture_->Apply();
    dirty_ = false;
  }
  return texture_;
}

}  // namespace Engine
