/*
 * Paints one square sprite per board into a single wide texture, then saves it as a PNG with a
 * JSON atlas naming the sprites' rectangles. Write drives the work: for each sprite it lays the
 * wood, then the board, then the band, and later layers paint over earlier ones. Discs and grid
 * lines go through Blend, which mixes with the pixel already there, so the drawing order shows in
 * the result. Coordinates have y growing upwards until SavePng turns the rows over.
 */
#include "tools/endgame/ChapterAtlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "framework/json/JArray.h"
#include "framework/json/JObject.h"

using Engine::Color32;
using OriPlugin::Data::Json::JArray;
using OriPlugin::Data::Json::JObject;

namespace {

constexpr int Margin = 8;  // from the board's edge to the outer lines
// 15 lines leave 14 gaps: (130 - 16) / 14 is about 8.14 pixels.
constexpr float Gap = static_cast<float>(ChapterAtlas::BoardSide - 2 * Margin) / (BoardSize - 1);
// About 3.75 pixels, so two neighbouring stones keep a gap of roughly 0.65 pixels instead of
// merging.
constexpr float StoneRadius = Gap * 0.46f;
constexpr int DigitScale = 3;  // pixels per dot of the 5 x 7 digits

constexpr Color32 WoodLight{226, 184, 112, 255};
constexpr Color32 WoodDark{204, 158, 88, 255};
constexpr Color32 Frame{120, 80, 40, 255};
constexpr Color32 Line{72, 48, 24, 255};
constexpr Color32 Black{24, 24, 28, 255};
constexpr Color32 BlackShine{110, 110, 118, 255};
constexpr Color32 WhiteEdge{110, 110, 104, 255};
constexpr Color32 White{246, 244, 236, 255};

constexpr Color32 Easy{64, 150, 72, 255};
constexpr Color32 Hard{196, 48, 40, 255};
constexpr Color32 Ink{255, 255, 255, 255};

constexpr int StarPoints[5][2] = {{3, 3}, {11, 3}, {7, 7}, {3, 11}, {11, 11}};

// Digits 0-9 as seven rows of five dots, the top row first, the leftmost dot the highest bit.
constexpr uint8_t Digits[10][7] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
};

uint8_t Mix(uint8_t from, uint8_t to, float t) {
  // The difference is taken as int, so it may be negative: from 226 to 204 at t = 0.5 gives 215. t
  // must lie in 0..1 for the result to fit a byte.
  return static_cast<uint8_t>(std::lround(from + (to - from) * t));
}

Color32 Mix(Color32 from, Color32 to, float t) {
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

}  // namespace

void ChapterAtlas::Write(const std::filesystem::path& folder, const std::vector<BoardGrid>& boards) {
  const int count = static_cast<int>(boards.size());
  // At least one sprite wide, so an empty list of boards still makes a valid image, with no
  // sprites listed.
  Engine::Texture2D image(std::max(1, count) * SpriteSize, SpriteSize);
  JArray sprites;
  for (int i = 0; i < count; ++i) {
    const int left = i * SpriteSize;
    DrawWood(image, left, 0, SpriteSize);
    // Centres the 130 pixel board in the 160 pixel sprite, leaving 15 pixels of wood on either
    // side and the top 30 rows for the band.
    DrawBoard(image, left + (SpriteSize - BoardSide) / 2, 0, BoardSide, boards[i]);
    DrawBand(image, left, i + 1, count);
    JObject sprite;
    sprite.Add("name", "Img" + std::to_string(i + 1));
    // Left, bottom, width, height: the third sprite is 320, 0, 160, 160.
    sprite.Add("rect", JArray(std::vector<int>{left, 0, SpriteSize, SpriteSize}));
    sprites.Add(sprite);
  }
  std::filesystem::create_directories(folder);
  SavePng(image, folder / "EndGame.png");

  JObject atlas;
  atlas.Add("image", "EndGame.png");
  atlas.Add("sprites", sprites);
  std::ofstream out(folder / "EndGame.atlas", std::ios::binary | std::ios::trunc);
  out << atlas.ToString() << "\n";
  if (!out) throw std::runtime_error("Cannot write the chapter atlas");
}

void ChapterAtlas::DrawBand(Engine::Texture2D& image, int left, int chapter, int chapters) {
  // Runs from 0 for the first chapter to 1 for the last: chapter 3 of 5 gives 2 / 4 = 0.5. A
  // single chapter would divide zero by zero, so it is set to 0.
  const float difficulty = chapters > 1 ? static_cast<float>(chapter - 1) / static_cast<float>(chapters - 1) : 0.0f;
  const Color32 band = Mix(Easy, Hard, difficulty);
  const Color32 empty = Mix(band, Color32{0, 0, 0, 255}, 0.45f);
  for (int x = 0; x < SpriteSize; ++x) {
    for (int y = SpriteSize - BandHeight; y < SpriteSize; ++y) image.SetPixel(left + x, y, band);
  }
  // The digits are 21 pixels high, so (30 - 21) / 2 leaves 4 pixels below them.
  DrawNumber(image, left + 8, SpriteSize - BandHeight + (BandHeight - 7 * DigitScale) / 2, chapter, Ink);
  // Up to eight pips fit: the eighth is centred at 154 and its radius of 5 reaches the sprite's
  // last column, 159.
  for (int i = 0; i < chapters; ++i) {
    DrawDisc(image, static_cast<float>(left + PipCentreX(i)), static_cast<float>(PipCentreY),
             static_cast<float>(PipRadius), i < chapter ? Ink : empty);
  }
}

void ChapterAtlas::DrawNumber(Engine::Texture2D& image, int left, int bottom, int number, Color32 color) {
  const std::string text = std::to_string(number);
  for (size_t k = 0; k < text.size(); ++k) {
    // `number` must not be negative, since a minus sign has no entry in the table.
    const uint8_t* rows = Digits[text[k] - '0'];
    // Five dots and one blank dot make 18 pixels per digit, so a second digit starts 18 pixels to
    // the right of the first.
    const int glyphLeft = left + static_cast<int>(k) * 6 * DigitScale;
    for (int row = 0; row < 7; ++row) {
      for (int dot = 0; dot < 5; ++dot) {
        if ((rows[row] & (0x10 >> dot)) == 0) continue;
        for (int px = 0; px < DigitScale; ++px) {
          for (int py = 0; py < DigitScale; ++py) {
            // 6 - row turns the glyph over, because its rows are stored from the top and the
            // image's y grows upwards.
            image.SetPixel(glyphLeft + dot * DigitScale + px, bottom + (6 - row) * DigitScale + py, color);
          }
        }
      }
    }
  }
}

// Wood with a soft grain (a few slow waves across the rows) in a frame.
void ChapterAtlas::DrawWood(Engine::Texture2D& image, int left, int bottom, int side) {
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) {
      const bool edge = x < 2 || y < 2 || x >= side - 2 || y >= side - 2;
      // The inner sine shifts the phase along x, which bends the bands; the outer result is
      // brought into 0..1 for Mix.
      const float grain = 0.5f + 0.5f * std::sin(y * 0.35f + std::sin(x * 0.05f) * 2.0f);
      image.SetPixel(left + x, bottom + y, edge ? Frame : Mix(WoodLight, WoodDark, grain * 0.6f));
    }
  }
}

void ChapterAtlas::DrawBoard(Engine::Texture2D& image, int left, int bottom, int side, const BoardGrid& grid) {
  DrawWood(image, left, bottom, side);
  // Board point (bx, by) lies at pixel (Margin + bx * Gap, top - Margin - by * Gap): y = 0 is the top row.
  const auto px = [&](int bx) { return left + Margin + bx * Gap; };
  // For a 130 pixel board at bottom 0, row 0 lies at y = 121 and row 14 at y = 7.
  const auto py = [&](int by) { return bottom + side - 1 - Margin - by * Gap; };
  for (int i = 0; i < BoardSize; ++i) {
    const int lineX = static_cast<int>(std::lround(px(i)));
    const int lineY = static_cast<int>(std::lround(py(i)));
    for (int k = static_cast<int>(std::lround(px(0))); k <= static_cast<int>(std::lround(px(BoardSize - 1))); ++k) {
      Blend(image, k, lineY, Line, 1.0f);
    }
    // Starts from the last row, as that one has the smaller pixel y.
    for (int k = static_cast<int>(std::lround(py(BoardSize - 1))); k <= static_cast<int>(std::lround(py(0))); ++k) {
      Blend(image, lineX, k, Line, 1.0f);
    }
  }
  for (const auto& star : StarPoints) DrawDisc(image, px(star[0]), py(star[1]), 1.8f, Line);
  for (int bx = 0; bx < BoardSize; ++bx) {
    for (int by = 0; by < BoardSize; ++by) {
      const int cell = grid[bx][by];
      if (cell == 1) {
        DrawDisc(image, px(bx), py(by), StoneRadius, Black);
        // Up and to the left, as image y grows upwards.
        DrawDisc(image, px(bx) - 1.2f, py(by) + 1.2f, StoneRadius * 0.35f, BlackShine);
      } else if (cell == -1) {
        DrawDisc(image, px(bx), py(by), StoneRadius, WhiteEdge);
        // The smaller disc leaves a grey rim 0.9 pixels wide, which sets the stone off from the
        // wood.
        DrawDisc(image, px(bx), py(by), StoneRadius - 0.9f, White);
      }
    }
  }
}

// A filled circle whose rim is smoothed over one pixel.
void ChapterAtlas::DrawDisc(Engine::Texture2D& image, float cx, float cy, float radius, Color32 color) {
  // One pixel more than the rounded radius makes room for the smoothed rim and for the fraction
  // cut from the centre.
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
      const float distance = std::hypot(x - cx, y - cy);
      // Half a pixel inside the radius the cover is 1, on it 0.5, and half a pixel outside 0.
      Blend(image, x, y, color, std::clamp(radius + 0.5f - distance, 0.0f, 1.0f));
    }
  }
}

void ChapterAtlas::Blend(Engine::Texture2D& image, int x, int y, Color32 color, float alpha) {
  // Leaves early so that the uncovered corners of a disc's box are neither read nor written.
  if (alpha <= 0) return;
  image.SetPixel(x, y, Mix(image.GetPixel(x, y), color, alpha));
}

// The texture keeps its bottom row first; PNG rows run from the top.
void ChapterAtlas::SavePng(const Engine::Texture2D& image, const std::filesystem::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("Cannot make the atlas surface: ") + SDL_GetError());
  const auto& pixels = image.GetPixels32();
  for (int row = 0; row < image.Height(); ++row) {
    const Color32* source = &pixels[static_cast<size_t>(image.Height() - 1 - row) * image.Width()];
    // Copied row by row because the surface's pitch may exceed the pixel data of a row. The plain
    // copy relies on Color32 holding its bytes in the order r, g, b, a.
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch, source,
                static_cast<size_t>(image.Width()) * sizeof(Color32));
  }
  const int saved = IMG_SavePNG(surface, file.string().c_str());
  // Freed before the result is checked, so that the throw below does not leak the surface.
  SDL_FreeSurface(surface);
  if (saved != 0) throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
}
