#include "tools/art/Images.h"

#include <array>
#include <cmath>
#include <vector>

#include "tools/art/Noise.h"
#include "tools/art/Shapes.h"

namespace Art {
namespace {

using Engine::Mathf::PI;

constexpr Color kInk{0.20f, 0.12f, 0.06f, 0.92f};  // grid lines and star points

// A square image measured in the units its template shows it at.
struct Drawing {
  Drawing(int size, float shownSize)
      : canvas(size, size), unit(static_cast<float>(size) / shownSize), centre(canvas.Centre()) {}
  Canvas canvas;
  float unit;  // pixels per shown unit
  Vector2 centre;
};

Vector2 Polar(Vector2 centre, float radius, float angle) {
  return centre + Vector2(std::cos(angle), std::sin(angle)) * radius;
}

// Kaya-like wood: long streaks across the board, fine rings bent by noise.
Color WoodAt(Vector2 p) {
  const float bend = Fractal(p.x * 0.004f, p.y * 0.004f, 11, 3) * 40;
  const float ring = 0.5f + 0.5f * std::sin((p.y + bend) * 0.11f + Fractal(p.x * 0.01f, p.y * 0.05f, 23, 2) * 4);
  const float streaks = Fractal(p.x * 0.005f, p.y * 0.07f, 37, 4);
  const float fibres = Smoothstep(0.55f, 0.85f, Fractal(p.x * 0.003f, (p.y + bend) * 0.4f, 51, 2));
  const float shade = Engine::Mathf::Clamp01(0.7f * streaks + 0.25f * ring * ring * ring + 0.3f * fibres - 0.12f);
  const Color light{0.90f, 0.74f, 0.48f, 1};
  const Color dark{0.78f, 0.58f, 0.34f, 1};
  const Color wood = Color::Lerp(light, dark, shade);
  // A touch darker towards the rim, as a lit board looks.
  const float fromCentre = Vector2::Distance(p, Vector2(BoardGrid::kSize, BoardGrid::kSize) * 0.5f) / BoardGrid::kSize;
  const float dim = 1 - 0.08f * Smoothstep(0.3f, 0.72f, fromCentre);
  return {wood.r * dim, wood.g * dim, wood.b * dim, 1};
}

float LineHalfWidth(int line) { return line == 0 || line == BoardGrid::kLines - 1 ? 2.0f : 1.0f; }

// Distance to the nearest grid line along one axis; each line is a box whose
// ends meet the outer frame squarely.
float GridDistance(float across, float along) {
  constexpr float kFirst = BoardGrid::kMargin;
  constexpr float kSpan = BoardGrid::kStep * (BoardGrid::kLines - 1);
  const int line = Engine::Mathf::Clamp(static_cast<int>(std::lround((across - kFirst) / BoardGrid::kStep)), 0,
                                        BoardGrid::kLines - 1);
  const float half = LineHalfWidth(line);
  const Vector2 centre(kFirst + static_cast<float>(line * BoardGrid::kStep), kFirst + kSpan / 2);
  return BoxDistance({across, along}, centre, {half, kSpan / 2 + 2}, 0);
}

Vector2 GridPoint(int x, int y) {
  return {static_cast<float>(BoardGrid::kMargin + x * BoardGrid::kStep),
          static_cast<float>(BoardGrid::kMargin + y * BoardGrid::kStep)};
}

// Go stones are lit from the upper left: a gradient away from the highlight,
// a soft sheen on it, and for white a grey rim that keeps it apart from the wood.
void PaintStone(Canvas& canvas, StoneColour colour, Vector2 centre, float radius) {
  const bool black = colour == StoneColour::Black;
  const Vector2 light = centre + Vector2(-0.38f, -0.42f) * radius;
  const Color lit = black ? Color(0.40f, 0.41f, 0.45f) : Color(1.0f, 1.0f, 0.99f);
  const Color shaded = black ? Color(0.03f, 0.03f, 0.04f) : Color(0.72f, 0.72f, 0.70f);
  canvas.Fill([=](Vector2 p) { return Edge(CircleDistance(p, centre, radius)); },
              [=](Vector2 p) {
                const float t = Vector2::Distance(p, light) / (1.5f * radius);
                return Color::Lerp(lit, shaded, Smoothstep(black ? 0.0f : 0.2f, 1.0f, t));
              });
  canvas.Fill([=](Vector2 p) { return Soft(CircleDistance(p, light, 0.05f * radius), 0.3f * radius); },
              Color(1, 1, 1, black ? 0.22f : 0.55f));
  if (!black) {
    canvas.Fill(
        [=](Vector2 p) {
          const float d = CircleDistance(p, centre, radius);
          return Edge(d) * Smoothstep(-0.09f * radius, 0, d);
        },
        Color(0.42f, 0.42f, 0.40f, 0.6f));
  }
}

// A stone with its shadow below right; `lift` (pixels) sets how far and soft the shadow falls.
void PaintLiftedStone(Canvas& canvas, StoneColour colour, Vector2 centre, float radius, float lift) {
  const Vector2 shadow = centre + Vector2(0.5f, 0.9f) * lift;
  canvas.Fill([=](Vector2 p) { return Soft(CircleDistance(p, shadow, radius - 0.8f * lift), 1.3f * lift); },
              Color(0, 0, 0, 0.35f));
  PaintStone(canvas, colour, centre, radius);
}

// Four L-shaped brackets at the corners of a square.
float BracketsDistance(Vector2 p, Vector2 centre, float half, float arm, float stroke) {
  float nearest = 1e9f;
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sy : {-1.0f, 1.0f}) {
      const Vector2 corner = centre + Vector2(sx * half, sy * half);
      nearest = std::min(nearest, SegmentDistance(p, corner, corner - Vector2(sx * arm, 0), stroke));
      nearest = std::min(nearest, SegmentDistance(p, corner, corner - Vector2(0, sy * arm), stroke));
    }
  }
  return nearest;
}

// A star of `points` tips, starting straight up.
std::vector<Vector2> StarCorners(Vector2 centre, int points, float outer, float inner) {
  std::vector<Vector2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = -PI / 2 + PI * static_cast<float>(i) / static_cast<float>(points);
    corners.push_back(Polar(centre, i % 2 == 0 ? outer : inner, angle));
  }
  return corners;
}

void PaintPolygon(Canvas& canvas, const std::vector<Vector2>& corners, const Paint& paint) {
  canvas.Fill([&corners](Vector2 p) { return Edge(PolygonDistance(p, corners)); }, paint);
}

// Both bursts, in shown units: a glow behind rays that fade towards their tips.
struct BurstStyle {
  float glowRadius;
  Color glow;
  int rays;  // long and short alternate
  float longRay, shortRay;
  Color root, tip;  // ray colour at the centre and at the tip
};

void PaintGlow(Canvas& canvas, float radius, Color colour) {
  const Vector2 c = canvas.Centre();
  canvas.Fill([=](Vector2 p) { return Soft(CircleDistance(p, c, 0), radius); }, colour);
}

// Wedges widening outwards from the centre, over the glow.
Drawing Burst(int size, const BurstStyle& style) {
  Drawing d(size, 300);
  const Vector2 c = d.centre;
  PaintGlow(d.canvas, style.glowRadius * d.unit, style.glow);
  const float halfAngle = PI / static_cast<float>(style.rays) * 0.42f;
  for (int i = 0; i < style.rays; ++i) {
    const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(style.rays);
    const float length = (i % 2 == 0 ? style.longRay : style.shortRay) * d.unit;
    const std::vector<Vector2> wedge{c, Polar(c, length, angle - halfAngle), Polar(c, length, angle + halfAngle)};
    PaintPolygon(d.canvas, wedge, [=](Vector2 p) {
      const float r = Vector2::Distance(p, c) / length;
      Color colour = Color::Lerp(style.root, style.tip, r);
      colour.a *= 1 - Smoothstep(0.45f, 0.95f, r);
      return colour;
    });
  }
  return d;
}

void PaintSparkle(Canvas& canvas, Vector2 at, float size) {
  PaintPolygon(canvas, StarCorners(at, 4, size, size * 0.28f), [](Vector2) { return Color(1, 1, 0.92f, 0.95f); });
}

}  // namespace

Canvas DrawBoard() {
  Canvas canvas(BoardGrid::kSize, BoardGrid::kSize);
  const Vector2 c = canvas.Centre();
  const Vector2 half = c;
  constexpr float kCorner = 10;
  canvas.Fill([=](Vector2 p) { return Edge(BoxDistance(p, c, half, kCorner)); }, WoodAt);
  // A darker rim so the board stands off any background.
  canvas.Fill(
      [=](Vector2 p) {
        const float d = BoxDistance(p, c, half, kCorner);
        return Edge(d) * Smoothstep(-7, 0, d);
      },
      Color(0.42f, 0.26f, 0.11f, 0.45f));
  canvas.Fill([](Vector2 p) { return Edge(std::min(GridDistance(p.x, p.y), GridDistance(p.y, p.x))); }, kInk);
  for (const auto& [x, y] : std::array<std::array<int, 2>, 5>{{{3, 3}, {3, 11}, {7, 7}, {11, 3}, {11, 11}}}) {
    const Vector2 point = GridPoint(x, y);
    canvas.Fill([=](Vector2 p) { return Edge(CircleDistance(p, point, 5.5f)); }, kInk);
  }
  return canvas;
}

Canvas DrawStone(StoneColour colour, int size) {
  Drawing d(size, 48);
  PaintLiftedStone(d.canvas, colour, d.centre, 22.4f * d.unit, d.unit);
  return d.canvas;
}

Canvas DrawLastMark(int size) {
  Drawing d(size, 16);
  const Vector2 c = d.centre;
  const float unit = d.unit;
  // The white ring keeps the dot clear on a black stone as on a white one.
  d.canvas.Fill([=](Vector2 p) { return Edge(CircleDistance(p, c, 6.2f * unit)); }, Color::White());
  const Vector2 light = c + Vector2(-1.5f, -1.5f) * unit;
  d.canvas.Fill([=](Vector2 p) { return Edge(CircleDistance(p, c, 4.4f * unit)); },
                [=](Vector2 p) {
                  return Color::Lerp(Color(1.0f, 0.36f, 0.28f), Color(0.78f, 0.06f, 0.04f),
                                     Vector2::Distance(p, light) / (6 * unit));
                });
  return d.canvas;
}

Canvas DrawWinMark(int size) {
  Drawing d(size, 56);
  const Vector2 c = d.centre;
  const float inner = 22.4f * d.unit;
  const float outer = 27.6f * d.unit;
  // A gold band with red borders: it reads on the wood, on black and on white.
  d.canvas.Fill([=](Vector2 p) { return Edge(RingDistance(p, c, inner, outer)); },
                [=](Vector2 p) {
                  const float across = std::abs(Vector2::Distance(p, c) - (inner + outer) / 2) / ((outer - inner) / 2);
                  return Color::Lerp(Color(1.0f, 0.90f, 0.35f), Color(0.85f, 0.18f, 0.05f),
                                     Smoothstep(0.5f, 1.0f, across));
                });
  return d.canvas;
}

Canvas DrawFlag(int size) {
  Drawing d(size, 48);
  const Vector2 c = d.centre;
  const float half = 19.2f * d.unit;
  const float arm = 8.5f * d.unit;
  const float stroke = 2.1f * d.unit;
  const float unit = d.unit;
  d.canvas.Fill([=](Vector2 p) { return Soft(BracketsDistance(p, c, half, arm, stroke + 0.6f * unit), 1.6f * unit); },
                Color(0.15f, 0.06f, 0.02f, 0.55f));
  d.canvas.Fill([=](Vector2 p) { return Edge(BracketsDistance(p, c, half, arm, stroke)); },
                Color(0.93f, 0.16f, 0.08f));
  return d.canvas;
}

Canvas DrawCrown(int size) {
  Drawing d(size, 80);
  const float u = d.unit;
  const auto at = [u](float x, float y) { return Vector2(x, y) * u; };
  const std::vector<Vector2> body{at(15, 63), at(11, 24), at(27, 40), at(40, 15), at(53, 40), at(69, 24), at(65, 63)};
  const Vector2 tips[] = {at(11, 22), at(40, 13), at(69, 22)};
  const auto crown = [&](Vector2 p, float grow) {
    float distance = PolygonDistance(p, body);
    for (const Vector2 tip : tips) distance = std::min(distance, CircleDistance(p, tip, 5 * u));
    return distance - grow;
  };
  // A dark rim keeps the tinted crown clear of any row colour.
  const Color rim(0.22f, 0.17f, 0.1f);
  d.canvas.Fill([&](Vector2 p) { return Edge(crown(p, 2.6f * u)); }, rim);
  d.canvas.Fill([&](Vector2 p) { return Edge(crown(p, 0)); },
                [=](Vector2 p) { return Color::Lerp(Color::White(), Color(0.74f, 0.74f, 0.74f), (p.y / u - 13) / 50); });
  d.canvas.Fill([&](Vector2 p) { return Edge(BoxDistance(p, at(40, 57.5f), at(25, 5.5f), 1.5f * u)); },
                Color(0.68f, 0.68f, 0.68f));
  for (const float x : {27.0f, 40.0f, 53.0f})
    d.canvas.Fill([&](Vector2 p) { return Edge(CircleDistance(p, at(x, 57.5f), 3.2f * u)); }, rim);
  return d.canvas;
}

// A gold coin face on: a dark rim, a lit face and an embossed inner ring.
void PaintCoin(Canvas& canvas, Vector2 centre, float radius) {
  canvas.Fill([=](Vector2 p) { return Edge(CircleDistance(p, centre, radius)); }, Color(0.5f, 0.31f, 0.04f));
  const Vector2 light = centre - Vector2(0.45f, 0.5f) * radius;
  canvas.Fill([=](Vector2 p) { return Edge(CircleDistance(p, centre, 0.9f * radius)); },
              [=](Vector2 p) {
                return Color::Lerp(Color(1, 0.93f, 0.55f), Color(0.88f, 0.58f, 0.1f),
                                   Vector2::Distance(p, light) / (1.6f * radius));
              });
  canvas.Fill([=](Vector2 p) { return Edge(RingDistance(p, centre, 0.6f * radius, 0.68f * radius)); },
              Color(0.74f, 0.47f, 0.07f, 0.9f));
}

Canvas DrawCoins(int coins, int size) {
  Drawing d(size, 140);
  const auto at = [&d](float x, float y) { return d.centre + Vector2(x, y) * d.unit; };
  struct Place {
    float x, y, r;
  };
  // Back to front, so the nearer coins overlap the farther ones.
  std::vector<Place> places;
  if (coins <= 1) places = {{0, 0, 56}};
  else if (coins <= 3) places = {{0, -22, 36}, {-26, 20, 36}, {26, 20, 36}};
  else places = {{0, -40, 26}, {-21, -4, 26}, {21, -4, 26}, {-42, 34, 26}, {0, 34, 26}, {42, 34, 26}};
  for (const Place& c : places) PaintCoin(d.canvas, at(c.x, c.y), c.r * d.unit);
  return d.canvas;
}

Canvas DrawStartBurst(int size) {
  Drawing d = Burst(size, {120, Color(1, 0.78f, 0.3f, 0.55f), 16, 150, 120, Color(1, 0.97f, 0.8f, 0.95f),
                           Color(1, 0.68f, 0.12f, 0.9f)});
  const Vector2 c = d.centre;
  const float unit = d.unit;
  d.canvas.Fill([=](Vector2 p) { return Soft(RingDistance(p, c, 62 * unit, 68 * unit), 3 * unit); },
                Color(1, 0.97f, 0.86f, 0.95f));
  // Black and white side by side: a match begins.
  PaintLiftedStone(d.canvas, StoneColour::Black, c + Vector2(-24, 0) * unit, 33 * unit, 5 * unit);
  PaintLiftedStone(d.canvas, StoneColour::White, c + Vector2(24, 0) * unit, 33 * unit, 5 * unit);
  return d.canvas;
}

Canvas DrawMateBurst(int size) {
  Drawing d = Burst(size, {130, Color(1, 0.55f, 0.15f, 0.6f), 20, 150, 122, Color(1, 0.92f, 0.45f, 0.95f),
                           Color(0.9f, 0.22f, 0.06f, 0.9f)});
  const Vector2 c = d.centre;
  const float unit = d.unit;
  PaintGlow(d.canvas, 70 * unit, Color(1, 0.98f, 0.85f, 0.8f));
  PaintPolygon(d.canvas, StarCorners(c, 5, 66 * unit, 28 * unit), [](Vector2) { return Color(0.8f, 0.16f, 0.04f); });
  PaintPolygon(d.canvas, StarCorners(c, 5, 56 * unit, 23 * unit), [=](Vector2 p) {
    return Color::Lerp(Color(1, 0.97f, 0.6f), Color(1, 0.72f, 0.1f), Vector2::Distance(p, c) / (56 * unit));
  });
  for (const auto& [x, y, s] : std::array<std::array<float, 3>, 5>{
           {{-92, -70, 16}, {95, -48, 12}, {70, 88, 15}, {-78, 82, 11}, {10, -112, 10}}})
    PaintSparkle(d.canvas, c + Vector2(x, y) * unit, s * unit);
  return d.canvas;
}

}  // namespace Art
