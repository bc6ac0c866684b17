#pragma once
// The chapter images: a small drawing of each chapter's first position
// (wood, grid, star points, stones) under a band that tells the chapters
// apart at a glance: the chapter number in large digits, and one filled pip
// per step of difficulty on a band that runs from green to red. Packed side
// by side in one row into "EndGame.png" with its sprite atlas
// "EndGame.atlas", sprites "Img1", "Img2"...
#include <filesystem>
#include <vector>

#include "core/BoardGrid.h"
#include "engine/Color32.h"
#include "engine/Texture2D.h"

class ChapterAtlas {
 public:
  static constexpr int SpriteSize = 160;
  static constexpr int BandHeight = 30;  // the band across the sprite's top
  static constexpr int BoardSide = SpriteSize - BandHeight;
  // Pip i (from 0) of the difficulty row, centred in the band, right of the number.
  static constexpr int PipRadius = 5;
  static constexpr int PipCentreY = SpriteSize - BandHeight / 2;
  static constexpr int PipCentreX(int i) { return 56 + i * 14; }

  // Chapter i + 1 shows boards[i]; its difficulty is its number out of the chapter count.
  static void Write(const std::filesystem::path& folder, const std::vector<BoardGrid>& boards);

 private:
  // Draws one board in a square of `side` pixels with its bottom-left corner at (left, bottom).
  static void DrawBoard(Engine::Texture2D& image, int left, int bottom, int side, const BoardGrid& grid);
  static void DrawWood(Engine::Texture2D& image, int left, int bottom, int side);
  static void DrawBand(Engine::Texture2D& image, int left, int chapter, int chapters);
  static void DrawNumber(Engine::Texture2D& image, int left, int bottom, int number, Engine::Color32 color);
  static void DrawDisc(Engine::Texture2D& image, float cx, float cy, float radius, Engine::Color32 color);
  static void Blend(Engine::Texture2D& image, int x, int y, Engine::Color32 color, float alpha);
  static void SavePng(const Engine::Texture2D& image, const std::filesystem::path& file);
};
