/*
 * Turns the immediate interface's buttons and labels into quads appended to a draw list. Draw
 * walks the buttons first and the labels after them. Painter turns their rectangles to a
 * bottom-left origin, and boxes and glyphs alike end in Quad, which writes the vertices and
 * indices.
 */
#include "engine/render/GuiPass.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Mathf.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/GUI.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {
constexpr Color kFrame{0.75f, 0.75f, 0.75f, 0.9f};
constexpr Color kBox{0.16f, 0.16f, 0.16f, 0.85f};
constexpr Color kPressedBox{0.4f, 0.4f, 0.4f, 0.9f};
constexpr float kFrameWidth = 2;

// Clamps before scaling, so a colour outside 0 to 1 cannot wrap round: 0.75 becomes 191.25 and is
// stored as 191.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

struct Painter {
  DrawList& list;
  int view;
  // With a height of 600, a rectangle at y 10 that is 30 high starts at 600 - 10 - 30 = 560 from
  // the bottom.
  float screenHeight;

  // A rectangle from the top-left as one from the bottom-left.
  Rect FromBottom(Rect r) const { return {r.x, screenHeight - r.y - r.height, r.width, r.height}; }

  void Quad(const GlyphQuad& q, const std::shared_ptr<Texture2D>& texture) {
    DrawBatch states;
    states.texture = texture;
    states.view = view;
    // Taken before the corners are appended, as the indices count from it: with 8 vertices in the
    // list, this quad uses 8 to 11.
    const auto base = static_cast<uint32_t>(list.vertices.size());
    const uint8_t r = Byte(q.color.r), g = Byte(q.color.g), b = Byte(q.color.b), a = Byte(q.color.a);
    list.vertices.push_back({q.x0, q.y0, 0, r, g, b, a, q.u0, q.v0});
    list.vertices.push_back({q.x0, q.y1, 0, r, g, b, a, q.u0, q.v1});
    list.vertices.push_back({q.x1, q.y1, 0, r, g, b, a, q.u1, q.v1});
    list.vertices.push_back({q.x1, q.y0, 0, r, g, b, a, q.u1, q.v0});
    std::vector<uint32_t>& indices = list.IndicesFor(states, {q.x0, q.y0, q.x1, q.y1});
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + i);
  }

  // GlTextures::Bind answers a null texture with its white pixel, so the box shows its plain
  // colour.
  void Box(Rect r, Color color) { Quad({r.x, r.y, r.XMax(), r.YMax(), 0, 0, 0, 0, color}, nullptr); }

  // place: the text's share of the free room left of and above it.
  void Caption(const GUILabel& label, Vector2 place, bool wrap) {
    GlyphAtlas* atlas = GlyphAtlas::For(nullptr, GUI::FontSizeOf(label.text, label.style));
    // Without an atlas the text is left out, but a button's boxes are already in the list.
    if (!atlas) return;
    std::vector<LayoutChar> chars;
    RichText::ForEachCharacter(label.text, true, label.style.textColor, [&](std::string_view c, Color color, int) {
      chars.push_back({RichText::CodePoint(c), color});
    });
    const TextLines lines = TextLayout::Lay(*atlas, chars, wrap ? label.rect.width : 0);
    for (const GlyphQuad& q : TextLayout::Quads(*atlas, lines, FromBottom(label.rect), place, false))
      Quad(q, atlas->Texture());
  }

  void Button(const GUIButton& button) {
    const Rect r = FromBottom(button.label.rect);
    Box(r, kFrame);
    // Laid over the frame and 2 pixels smaller on each side, which leaves the border showing: a
    // 100 by 30 button has a 96 by 26 inside.
    Box({r.x + kFrameWidth, r.y + kFrameWidth, r.width - 2 * kFrameWidth, r.height - 2 * kFrameWidth},
        button.pressed ? kPressedBox : kBox);
    Caption(button.label, {0.5f, 0.5f}, false);
  }
};
}  // namespace

void GuiPass::Draw(DrawList& list, int view, int screenHeight) {
  Painter painter{list, view, static_cast<float>(screenHeight)};
  for (const GUIButton& button : GUI::Buttons()) painter.Button(button);
  for (const GUILabel& label : GUI::Labels()) painter.Caption(label, {0, 0}, true);
}

}  // namespace Engine
