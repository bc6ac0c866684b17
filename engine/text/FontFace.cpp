/*
 * Opens fonts through SDL_ttf and keeps the faces that Get opens in one process-wide cache keyed
 * by path, face index and size. Get starts the library on first use and hands out borrowed
 * pointers; the glyph queries then go straight to the face's TTF_Font.
 */
#include "engine/text/FontFace.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/Log.h"

namespace Engine {

namespace {
struct Library {
  Library() { ready = TTF_Init() == 0; }
  ~Library() {
    // Has to come first: members are destroyed only after this body, and a TTF_Font must be closed
    // while SDL_ttf is still running.
    faces.clear();
    if (ready) TTF_Quit();
  }
  bool ready = false;
  std::map<std::tuple<std::string, int, int>, std::unique_ptr<FontFace>> faces;
};

Library& Fonts() {
  static Library library;
  return library;
}
}  // namespace

FontFace* FontFace::Get(const std::filesystem::path& file, int faceIndex, int size) {
  Library& lib = Fonts();
  if (!lib.ready || size <= 0) return nullptr;
  auto key = std::make_tuple(file.string(), faceIndex, size);
  auto it = lib.faces.find(key);
  if (it != lib.faces.end()) return it->second.get();
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, faceIndex);
  if (!font) {
    Log::Warning("cannot open font " + file.string() + ": " + TTF_GetError());
    // The failure is cached as a null entry, so later calls return null without trying the file or
    // logging again.
    return lib.faces.emplace(std::move(key), nullptr).first->second.get();
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return lib.faces.emplace(std::move(key), std::make_unique<FontFace>(font, size)).first->second.get();
}

FontFace::~FontFace() { TTF_CloseFont(font_); }

bool FontFace::HasGlyph(char32_t c) const { return TTF_GlyphIsProvided32(font_, static_cast<Uint32>(c)) != 0; }

GlyphMetrics FontFace::Metrics(char32_t c) const {
  GlyphMetrics m;
  TTF_GlyphMetrics32(font_, static_cast<Uint32>(c), &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance);
  return m;
}

int FontFace::Kerning(char32_t left, char32_t right) const {
  return TTF_GetFontKerningSizeGlyphs32(font_, static_cast<Uint32>(left), static_cast<Uint32>(right));
}

// The caller owns the surface and must free it.
SDL_Surface* FontFace::Render(char32_t c) const {
  return TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
}

}  // namespace Engine
