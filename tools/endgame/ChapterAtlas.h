#pragma once
// The chapter images: a small drawing of each chapter's first position
// (wood, grid, star points, stones), packed side by side in one row into
// "EndGame.png" with its sprite atlas "EndGame.atlas", sprites "Img1", "Img2"...
#include <filesystem>
#include <vector>

#include "core/BoardGrid.h"
#include "engine/Color32.h"
#include "engine/Texture2D.h"

class ChapterAtlas {
 public:
  static constexpr int SpriteSize = 160;

  static void Write(const std::filesystem::path& folder, const std::vector<BoardGrid>& boards);

 private:
  // Draws one board with its bottom-left corner at (left, bottom).
  static void DrawBoard(Engine::Texture2D& image, int left, int bottom, const BoardGrid& grid);
  static void DrawDisc(Engine::Texture2D& image, float cx, float cy, float radius, Engine::Color32 color);
  static void Blend(Engine::Texture2D& image, int x, int y, Engine::Color32 color, float alpha);
  static void SavePng(const Engine::Texture2D& image, const std::filesystem::path& file);
};
