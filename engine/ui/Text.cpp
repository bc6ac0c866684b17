/*
 * Turns a string and its settings into glyph quads. Setters store a value and mark the vertices
 * dirty; OnPopulateMesh later picks the size, lays out the lines and emits the quads. Measuring
 * and drawing share LayoutChars and the glyph atlas, so they agree on tags and glyph metrics.
 * Enabled texts stand in one shared list, through which a grown atlas or a changed font marks them
 * dirty.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace Engine {

namespace {
// Holds plain pointers that own nothing: OnEnable adds a text and OnDisable takes it out. As a
// local static it is built on first use, whatever the order in which other statics are
// initialised.
std::vector<Text*>& EnabledTexts() {
  static std::vector<Text*> texts;
  return texts;
}

GlyphAtlas* AtlasFor(const Font* font, int size) { return GlyphAtlas::For(font, size); }

// Every enabled text rebuilds once a glyph atlas has moved its glyphs to a bigger texture.
const bool kRebuildOnAtlasGrowth = [] {
  // Runs while statics are initialised, as part of computing the constant, so the callback is
  // registered once. Marking a text dirty must not enable or disable texts, as that would change
  // the list under this loop.
  GlyphAtlas::OnGrow([] {
    for (Text* text : EnabledTexts()) text->SetVerticesDirty();
  });
  return true;
}();
}  // namespace

void Text::SetText(std::string text) {
  // An equal string costs no rebuild, so this may be called every frame with the same text.
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  SetVerticesDirty();
}

void Text::SetFontSize(int size) {
  fontSize_ = size;
  SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  SetVerticesDirty();
}

void Text::SetSupportRichText(bool richText) {
  richText_ = richText;
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode;
  SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  verticalOverflow_ = mode;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  SetVerticesDirty();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
  bestFit_ = bestFit;
  SetVerticesDirty();
}

void Text::SetResizeTextMinSize(int size) {
  minSize_ = size;
  SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int size) {
  maxSize_ = size;
  SetVerticesDirty();
}

void Text::SetVisibleCharacterLimit(int limit) {
  if (limit == visibleLimit_) return;
  visibleLimit_ = limit;
  SetVerticesDirty();
}

std::vector<std::string> Text::VisibleCharacters() const {
  std::vector<std::string> chars;
  // LayoutChars walks the text with the same arguments, so one entry here is one character of the
  // layout.
  RichText::ForEachCharacter(text_, richText_, color(), [&](std::string_view c, Color, int) { chars.emplace_back(c); });
  return chars;
}

std::string Text::DrawnText() const {
  std::vector<std::string> chars = VisibleCharacters();
  // A limit of 3 on five characters keeps the first three and 0 keeps none; a negative limit, or
  // one not below the length, cuts nothing.
  if (visibleLimit_ >= 0 && static_cast<size_t>(visibleLimit_) < chars.size()) chars.resize(visibleLimit_);
  std::string drawn;
  for (const std::string& c : chars) drawn += c;
  return drawn;
}

// With limited false the character limit is ignored, which gives the measure of the whole text.
std::vector<LayoutChar> Text::LayoutChars(bool limited) const {
  std::vector<LayoutChar> chars;
  RichText::ForEachCharacter(text_, richText_, color(), [&](std::string_view c, Color tint, int) {
    chars.push_back({RichText::CodePoint(c), tint});
  });
  if (limited && visibleLimit_ >= 0 && static_cast<size_t>(visibleLimit_) < chars.size()) chars.resize(visibleLimit_);
  return chars;
}

TextLines Text::LayAt(int size, bool limited) const {
  GlyphAtlas* atlas = AtlasFor(font_.get(), size);
  if (!atlas) return {};
  const RectTransform* rt = rectTransform();
  // A width of 0 tells the layout not to wrap, so a wrapped text in an empty rectangle gets at
  // least 1; otherwise it would run on as a single line.
  const float wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && rt ? std::max(rt->rect().width, 1.0f) : 0;
  return TextLayout::Lay(*atlas, LayoutChars(limited), wrap, lineSpacing_);
}

float Text::WidthAt(int size) const {
  GlyphAtlas* atlas = AtlasFor(font_.get(), size);
  return atlas ? TextLayout::Lay(*atlas, LayoutChars(false), 0, lineSpacing_).Width() : 0;
}

// Measures the whole text, so the height stays the same while a character limit reveals it bit by
// bit.
float Text::PreferredHeight() const { return LayAt(fontSize_, false).Height(); }

int Text::LineCount() const { return LayAt(EffectiveFontSize(), true).LineCount(); }

// Needs a rectangle; EffectiveFontSize checks for one first. The limit is ignored, so a best-fit
// size does not jump as more characters are shown.
bool Text::FitsAt(int size) const {
  const Rect r = rectTransform()->rect();
  const TextLines lines = LayAt(size, false);
  return lines.Width() <= r.width && lines.Height() <= r.height;
}

// Fitting shrinks as the size does, so the largest fitting size is found by halving.
int Text::EffectiveFontSize() const {
  if (!bestFit_ || !rectTransform()) return fontSize_;
  if (FitsAt(maxSize_)) return maxSize_;
  // Keeps fits below the answer or on it, and fails above it. With 10 to 40 and 27 as the largest
  // fitting size, it tries 25, 32, 28, 26 and 27, then stops at 27 and 28. The smallest size is
  // never tested: it is returned even when the text does not fit at it.
  int fits = minSize_, fails = maxSize_;
  while (fails - fits > 1) {
    const int mid = fits + (fails - fits) / 2;
    (FitsAt(mid) ? fits : fails) = mid;
  }
  return fits;
}

// One quad per drawn glyph, lines placed by the alignment; with vertical
// truncation the lines below the rectangle are left out.
void Text::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rt = rectTransform();
  const int size = EffectiveFontSize();
  GlyphAtlas* atlas = AtlasFor(font_.get(), size);
  if (!rt || !atlas) return;
  const TextLines lines = LayAt(size, true);
  // The anchors are numbered row by row, three to a row, so their order in the enum matters.
  // MiddleRight is 5: 5 % 3 = 2 gives column 1.0 and 5 / 3 = 1 gives row 0.5.
  const float column = static_cast<float>(static_cast<int>(alignment_) % 3) * 0.5f;
  const float row = static_cast<float>(static_cast<int>(alignment_) / 3) * 0.5f;
  const bool truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
  const std::vector<GlyphQuad> quads = TextLayout::Quads(*atlas, lines, rt->rect(), {column, row}, truncate);
  // Read after the layout and the quads, so the texture kept is the one the atlas holds once they
  // are done.
  mainTexture_ = atlas->Texture();
  for (const GlyphQuad& q : quads)
    vh.AddUIVertexQuad({UIVertex{{q.x0, q.y0}, q.color, {q.u0, q.v0}}, UIVertex{{q.x0, q.y1}, q.color, {q.u0, q.v1}},
                        UIVertex{{q.x1, q.y1}, q.color, {q.u1, q.v1}}, UIVertex{{q.x1, q.y0}, q.color, {q.u1, q.v0}}});
}

// Compares font pointers, so a text with no font of its own is reached only by passing null.
void Text::RebuildForFont(const Font* font) {
  for (Text* text : EnabledTexts())
    if (text->font_.get() == font) text->SetVerticesDirty();
}

UIEvent<const Font*>& Text::FontTextureRebuilt() {
  static UIEvent<const Font*> notice;
  return notice;
}

void Text::OnEnable() {
  Graphic::OnEnable();
  EnabledTexts().push_back(this);
}

void Text::OnDisable() {
  auto& texts = EnabledTexts();
  // Has to happen before the text goes away, or the loops over the list would follow a dangling
  // pointer.
  texts.erase(std::remove(texts.begin(), texts.end(), this), texts.end());
  Graphic::OnDisable();
}

}  // namespace Engine
