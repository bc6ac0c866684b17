/*
 * Builds discs, sectors and rings and checks the mesh they produce, the points they accept as hits
 * and the settings they take from a template. MakeCircle sets the shape before anything asks for
 * the mesh, and Geometry() then gives the vertices and indices to compare. Where a setting changes
 * after that, Frames(1) runs first, because the widget picks such changes up in its work per
 * frame. The hit tests use the same 20-step circle, so their points can be worked out from the
 * vertices that the mesh tests pin down.
 */
#include <cmath>

#include "tests/ui/effects/EffectsFixture.h"
#include "ui/effects/CircleImage.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using OriUI::CircleImage;

class CircleImageTest : public EffectsTest {
 protected:
  // A 100 x 100 circle (outer radius 50) around the pivot at the origin.
  CircleImage* MakeCircle(bool fill, float fillPercent, int segments = 20, bool withSprite = true) {
    auto* circle = Add<CircleImage>(MakeRect("avatar"));
    circle->fill = fill;
    circle->fillPercent = fillPercent;
    circle->segements = segments;
    if (withSprite) circle->SetSprite(MakeSprite());
    return circle;
  }

  // Matches the corners in exactly this order: a triangle that starts at another corner or runs
  // the other way round does not count. Its place in the index list does not matter.
  static bool HasTriangle(const Engine::VertexHelper& vh, int a, int b, int c) {
    const auto& idx = vh.Indices();
    // The sum stays on the left because size() is unsigned: size() - 2 would wrap to a huge number
    // for an empty list.
    for (size_t t = 0; t + 2 < idx.size(); t += 3)
      if (idx[t] == a && idx[t + 1] == b && idx[t + 2] == c) return true;
    return false;
  }
};

TEST_F(CircleImageTest, CountsOfEachShapeAndFill) {
  struct Case {
    bool fill;
    float fillPercent;
    int segments;
    int vertices;
    int triangles;
  };
  // Let n be segments * fillPercent cut to a whole number. A disc then has n + 1 vertices and a
  // ring 2n; an open disc has n - 1 triangles and an open ring twice as many. For 0.999 of 20
  // segments n is 19 (19.98 cut), hence 20 vertices and 18 triangles.
  const Case cases[] = {
      {true, 1, 20, 21, 20},      // a disc, closed
      {true, 0.5f, 20, 11, 9},    // half a disc, no closing triangle
      {true, 0.999f, 20, 20, 18}, // 19 segments, not closed
      {true, 0, 20, 1, 0},        // nothing but the centre
      {false, 1, 20, 40, 40},     // a ring, closed
      {false, 0.5f, 20, 20, 18},  // half a ring
      {true, 1, 3, 4, 3},         // a triangle
      {true, 1.5f, 20, 31, 29},   // more than a turn: overlapping, not closed
  };
  for (const Case& c : cases) {
    auto* circle = MakeCircle(c.fill, c.fillPercent, c.segments);
    const Engine::VertexHelper& vh = circle->Geometry();
    EXPECT_EQ(vh.CurrentVertCount(), c.vertices) << c.fill << " " << c.fillPercent << " " << c.segments;
    EXPECT_EQ(vh.CurrentIndexCount(), 3 * c.triangles) << c.fill << " " << c.fillPercent << " " << c.segments;
  }
}

TEST_F(CircleImageTest, DiscPointsLieOnTheOuterEdgeCounterClockwiseFromPlusX) {
  auto* circle = MakeCircle(true, 1);
  const Engine::VertexHelper& vh = circle->Geometry();
  ExpectNear(vh.Vertices()[0].position, {0, 0, 0});
  ExpectNear(vh.Vertices()[1].position, {50, 0, 0});
  ExpectNear(vh.Vertices()[6].position, {0, 50, 0});    // a quarter turn: 5 steps of 18 degrees
  ExpectNear(vh.Vertices()[11].position, {-50, 0, 0});
  // A fan triangle names an outer point, the centre, then the next outer point.
  EXPECT_TRUE(HasTriangle(vh, 1, 0, 2));
  EXPECT_TRUE(HasTriangle(vh, 20, 0, 1));  // the closing triangle
  // The stored outline leaves out the centre, hence 20 points against 21 vertices.
  ASSERT_EQ(circle->outterVertices.size(), 20u);
  EXPECT_TRUE(circle->innerVertices.empty());
  // The texture is centred on the pivot: the whole sprite spans the rectangle.
  ExpectNear(vh.Vertices()[0].uv0, {0.5f, 0.5f});
  // 50 units right of the pivot in a width of 100 gives u = 0.5 + 50 / 100 = 1.
  ExpectNear(vh.Vertices()[1].uv0, {1, 0.5f});
}

TEST_F(CircleImageTest, RingAlternatesInnerAndOuterPoints) {
  // Point i owns vertex 2i on the inner edge and 2i + 1 on the outer one, so the quarter turn (i =
  // 5) sits at 10 and 11. The inner radius is 50 - 10 = 40.
  auto* circle = MakeCircle(false, 1);
  circle->thickness = 10;
  const Engine::VertexHelper& vh = circle->Geometry();
  ExpectNear(vh.Vertices()[0].position, {40, 0, 0});
  ExpectNear(vh.Vertices()[1].position, {50, 0, 0});
  ExpectNear(vh.Vertices()[10].position, {0, 40, 0});
  ExpectNear(vh.Vertices()[11].position, {0, 50, 0});
  // Step i is drawn as (2i + 1, 2i, 2i + 3) and (2i, 2i + 2, 2i + 3). In the last step, i = 19,
  // indices 40 and 41 wrap to 0 and 1, which closes the ring.
  EXPECT_TRUE(HasTriangle(vh, 1, 0, 3));
  EXPECT_TRUE(HasTriangle(vh, 0, 2, 3));
  EXPECT_TRUE(HasTriangle(vh, 39, 38, 1));
  EXPECT_TRUE(HasTriangle(vh, 38, 0, 1));
  EXPECT_EQ(circle->innerVertices.size(), 20u);
  EXPECT_EQ(circle->outterVertices.size(), 20u);
}

TEST_F(CircleImageTest, ThicknessIsClampedToHalfTheWidthInTheNextFrame) {
  auto* circle = MakeCircle(false, 1);
  circle->thickness = 80;
  // The frame writes the limited value back into the public field, so a caller reads 50, half of
  // the width of 100, and no longer 80.
  Frames(1);
  EXPECT_FLOAT_EQ(circle->thickness, 50);
  circle->thickness = -3;
  Frames(1);
  EXPECT_FLOAT_EQ(circle->thickness, 0);
}

TEST_F(CircleImageTest, ChangedSettingsRebuildTheGeometry) {
  auto* circle = MakeCircle(true, 1);
  // This call builds the mesh once, so the 11 vertices below prove a rebuild and not just a late
  // first build.
  EXPECT_EQ(circle->Geometry().CurrentVertCount(), 21);
  circle->fillPercent = 0.5f;
  Frames(1);
  EXPECT_EQ(circle->Geometry().CurrentVertCount(), 11);
}

TEST_F(CircleImageTest, FewerThanOneSegmentDrawsNothingAndDoesNotFail) {
  for (int segments : {0, -4}) {
    auto* ring = MakeCircle(false, 1, segments);
    // Only the indices are checked: a vertex that no triangle uses would still draw nothing.
    EXPECT_EQ(ring->Geometry().CurrentIndexCount(), 0);
    auto* disc = MakeCircle(true, 1, segments);
    EXPECT_EQ(disc->Geometry().CurrentIndexCount(), 0);
  }
}

struct HitCase {
  Vector2 at;
  bool hit;
  const char* where;
};

// The circle's pivot is at the origin, so each point is also its offset from the centre. The
// callers never fetch the mesh first, so the hit test has to work without that.
void ExpectHits(const CircleImage& circle, std::initializer_list<HitCase> cases) {
  for (const HitCase& c : cases) EXPECT_EQ(circle.IsRaycastLocationValid(c.at, nullptr), c.hit) << c.where;
}

TEST_F(CircleImageTest, RingTakesHitsOnTheRingOnly) {
  auto* ring = MakeCircle(false, 1);
  // (30, 20) is 36 from the centre and (-33, 34) is 47.4. The outline is a polygon whose edges
  // come as near as 50 * cos(9 degrees) = 49.4, so the ring points keep clear of it.
  ExpectHits(*ring, {{{0, 0}, false, "the centre of the hole"},
                     {{30, 20}, false, "inside the hole"},
                     {{47.5f, 0}, true, "on the ring"},
                     {{0, -47.5f}, true, "on the ring, below"},
                     {{-33, 34}, true, "on the ring, diagonally"},
                     {{49, 49}, false, "in the rectangle's corner, outside the circle"},
                     {{0, 60}, false, "outside the rectangle"}});
  EXPECT_TRUE(ring->Raycast({47.5f, 0}, nullptr));
  EXPECT_FALSE(ring->Raycast({0, 0}, nullptr));
}

TEST_F(CircleImageTest, SectorTakesHitsWhereItsFanIsDrawn) {
  // The chord from (50, 0) to (-47.6, 15.5) passes above the centre: at x = -10 it is at y = 9.5,
  // at x = 20 at y = 4.8. The points (-10, 5) and (20, 2) lie below it but inside the fan, so a
  // test against the arc points alone would miss them.
  auto* sector = MakeCircle(true, 0.5f);  // angles 0 to 162 degrees
  ExpectHits(*sector, {{{0, 40}, true, "the middle of the arc"},
                       {{-10, 5}, true, "between the centre and the chord that closes the arc"},
                       {{20, 2}, true, "just above the start edge"},
                       {{0, -20}, false, "the undrawn half"},
                       {{-45, -5}, false, "past the last drawn segment"}});
}

TEST_F(CircleImageTest, PartialRingMissesTheSliverBetweenItsChords) {
  // At x = 0 the outer closing chord is at y = 7.9, so (0, 7.5) lies inside the outer polygon but
  // outside the inner one. Taking the inner polygon away from the outer would count it as a hit,
  // although no triangle covers it.
  auto* ring = MakeCircle(false, 0.5f);  // a half ring from 0 to 162 degrees
  ExpectHits(*ring, {{{0, 47.5f}, true, "on the drawn ring"},
                     {{0, 7.5f}, false, "between the inner and the outer closing chord"},
                     {{0, 30}, false, "inside the hole"},
                     {{0, -47.5f}, false, "where the ring is not drawn"}});
}

TEST_F(CircleImageTest, WithoutASpriteTheWholeRectangleCounts) {
  auto* ring = MakeCircle(false, 1, 20, false);
  EXPECT_TRUE(ring->IsRaycastLocationValid({0, 0}, nullptr));
  // The corner counts now, yet Raycast still turns down points beyond the rectangle.
  EXPECT_TRUE(ring->Raycast({49, 49}, nullptr));
  EXPECT_FALSE(ring->Raycast({0, 60}, nullptr));
}

TEST_F(CircleImageTest, TemplatesSetTheShape) {
  auto tpl = Engine::Template::Parse(R"({"transform": {"type": "Engine.RectTransform", "settings": {"sizeDelta": [60, 60]}},
    "components": [{"type": "OriUI.CircleImage",
                    "settings": {"fill": false, "fillPercent": 0.25, "thickness": 4, "segements": 40, "color": [1, 0, 0]}}]})");
  auto* circle = tpl->Instantiate()->GetComponent<CircleImage>();
  ASSERT_NE(circle, nullptr);
  // 40 segments * 0.25 are 10 points with two vertices each. The inner radius is 60 / 2 - 4 = 26.
  EXPECT_EQ(circle->Geometry().CurrentVertCount(), 20);
  EXPECT_EQ(circle->Geometry().Vertices()[0].color, Engine::Color::Red());
  ExpectNear(circle->Geometry().Vertices()[0].position, {26, 0, 0});
}

}  // namespace
