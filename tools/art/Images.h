#pragma once
// The board, stone and effect images. Everything but the board is drawn at
// twice the size the templates show it, so that it stays sharp on large
// screens; the board keeps its pixel grid exact at its shown size.
#include "tools/art/Canvas.h"

namespace Art {

// The board image: 15 x 15 lines 50 px apart, the outer lines 40 px inside
// the edges. Grid point (0, 0) lies at pixel coordinates (40, 40) from the
// image's top-left corner, point (14, 14) at (740, 740), the centre point at
// (390, 390); a line of width 2 centred there covers pixels 39 and 40. The
// board template's 700 x 700 rectangle, centred on the 780 x 780 image, has
// its corner markers at +-350, which fall on these corner points.
struct BoardGrid {
  static constexpr int kSize = 780;
  static constexpr int kMargin = 40;
  static constexpr int kStep = 50;
  static constexpr int kLines = 15;
};

enum class StoneColour { Black, White };

Canvas DrawBoard();
// A round stone filling a square of `size` pixels (shown 48 x 48 on the board).
Canvas DrawStone(StoneColour colour, int size);
// The red dot over the last stone's centre (shown 16 x 16).
Canvas DrawLastMark(int size);
// The ring around each stone of a five (shown 56 x 56, around a 48 stone).
Canvas DrawWinMark(int size);
// The corner frame over a tapped free point (shown 48 x 48).
Canvas DrawFlag(int size);
// A white crown shaded in greys, tinted gold, silver or bronze by the
// rankings' top three rows (shown 80 x 80).
Canvas DrawCrown(int size);
// The store's coin pictures: one coin, three and a pile of six (shown at
// their own size, 140 x 140).
Canvas DrawCoins(int coins, int size);
// The bursts at the start of an online match and at a five (shown 300 x 300).
Canvas DrawStartBurst(int size);
Canvas DrawMateBurst(int size);

}  // namespace Art
