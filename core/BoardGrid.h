#pragma once
// The 15 x 15 grid every rules class works on, indexed [x][y]:
// 1 black, -1 white, 0 empty.
#include <array>

inline constexpr int BoardSize = 15;
inline constexpr int BoardCells = BoardSize * BoardSize;

using BoardGrid = std::array<std::array<int, BoardSize>, BoardSize>;

constexpr bool OnBoard(int x, int y) { return x >= 0 && x < BoardSize && y >= 0 && y < BoardSize; }
