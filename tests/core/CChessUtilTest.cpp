/*
 * Checks how board points turn into move codes (x * 256 + y) and square numbers (x + 16 * y) and
 * back. Fixed pairs pin the numbers, then a loop over the 15 by 15 board shows that no point is
 * lost on the way.
 */
#include <gtest/gtest.h>

#include "core/CChessBoard.h"
#include "core/CChessUtil.h"

namespace {

struct PointCase {
  int x;
  int y;
  int mv;
  int sq;
};

TEST(CChessUtilTest, MoveCodesAndSquaresOfPoints) {
  // For (3, 5) the code is 3 * 256 + 5 = 773 and the square is 3 + 16 * 5 = 83.
  const PointCase cases[] = {
      {0, 0, 0, 0}, {14, 14, 14 * 256 + 14, 14 + 16 * 14}, {3, 5, 773, 83}, {7, 7, 1799, 119}, {14, 0, 3584, 14}, {0, 14, 14, 224},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(CChessUtil::DROP_MV(c.x, c.y), c.mv);
    EXPECT_EQ(CChessUtil::MV2SQ(c.mv), c.sq);
    EXPECT_EQ(CChessBoard::LocToSq(c.x, c.y), c.sq);
    const Engine::Vector2 loc{static_cast<float>(c.x), static_cast<float>(c.y)};
    EXPECT_EQ(CChessUtil::MV2LOC(c.mv), loc);
    EXPECT_EQ(CChessBoard::SqToLoc(c.sq), loc);
  }
}

TEST(CChessUtilTest, EveryPointRoundTrips) {
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      const Engine::Vector2 loc = CChessUtil::MV2LOC(CChessUtil::DROP_MV(x, y));
      EXPECT_EQ(loc.x, x);
      EXPECT_EQ(loc.y, y);
      EXPECT_EQ(CChessUtil::MV2SQ(CChessUtil::DROP_MV(x, y)), CChessBoard::LocToSq(x, y));
    }
  }
}

// The point of a code goes through its square, so a y beyond 15 wraps with it.
TEST(CChessUtilTest, CodeOutsideTheBoardWrapsThroughTheSquare) {
  // The square would be 2 + 16 * 17 = 274; less 256 that is 18, the square of (2, 1).
  EXPECT_EQ(CChessUtil::MV2SQ(CChessUtil::DROP_MV(2, 17)), 16 + 2);
  EXPECT_EQ(CChessUtil::MV2LOC(CChessUtil::DROP_MV(2, 17)), (Engine::Vector2{2, 1}));
}

}  // namespace
