/*
 * Destroys a piece's own stone object, once for a piece that holds one and once for a piece made
 * from coordinates alone.
 */
#include <gtest/gtest.h>

#include "core/Piece.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace {

class PieceTest : public testing::Test {
 protected:
  void SetUp() override { Engine::Runtime::Reset(); }
  void TearDown() override { Engine::Runtime::Reset(); }
};

TEST_F(PieceTest, DestroySelfEndsTheStoneObject) {
  Engine::GameObject* stone = Engine::GameObject::Create("Heizi");
  Piece piece(3, 4, stone);
  piece.DestroySelf();
  // Destroy takes effect at the end of a frame, so one passes first.
  Engine::Runtime::Tick(0.1f);
  EXPECT_FALSE(piece.QiZi);
}

TEST_F(PieceTest, FiveListEntryHasNoObjectToDestroy) {
  Piece piece{3, 4};
  piece.DestroySelf();
  EXPECT_EQ(piece, (Piece{3, 4}));
}

}  // namespace
