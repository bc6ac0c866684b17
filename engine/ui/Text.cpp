#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {
std::vector<Text*>& EnabledTexts() {
  static std::vector<Text*> texts;
  return texts;
}

constexpr std::array<std::string_view, 6> kRichTags{"b", "i", "color", "size", "material", "quad"};

// Length of a rich-text tag at the start of s, 0 when s does not start with one.
size_t TagLength(std::string_view s) {
  if (s.empty() || s[0] != '<') return 0;
  const size_t close = s.find('>');
  if (close == std::string_view::npos) return 0;
  std::string_view inner = s.substr(1, close - 1);
  if (!inner.empty() && inner[0] == '/') inner.remove_prefix(1);
  const std::string_view name = inner.substr(0, inner.find('='));
  return std::find(kRichTags.begin(), kRichTags.end(), name) != kRichTags.end() ? close + 1 : 0;
}

// Code point of one UTF-8 character; malformed input counts as narrow.
char32_t CodePoint(std::string_view c) {
  if (c.size() == 1) return static_cast<unsigned char>(c[0]);
  char32_t cp = static_cast<unsigned char>(c[0]) & (0x7F >> c.size());
  for (size_t i = 1; i < c.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(c[i]) & 0x3F);
  return cp;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb", "#rrggbbaa" or a colour name; none for anything else.
std::optional<Color> ParseColor(std::string_view value) {
  static constexpr std::pair<std::string_view, Color> kNames[] = {
      {"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()}, {"green", Color::Green()},
      {"blue", Color::Blue()}, {"grey", Color::Gray()}, {"gray", Color::Gray()}, {"yellow", {1, 0.92f, 0.016f}},
      {"orange", {1, 0.65f, 0}}, {"cyan", {0, 1, 1}}, {"magenta", {1, 0, 1}}};
  for (const auto& [name, color] : kNames)
    if (value == name) return color;
  if (value.size() != 7 && value.size() != 9) return std::nullopt;
  if (value[0] != '#') return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i + 1 < value.size(); i += 2) {
    const int hi = HexDigit(value[i + 1]), lo = i + 2 < value.size() ? HexDigit(value[i + 2]) : -1;
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = hi * 16 + lo;
  }
  return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Walks the text: tags change the colour stack, characters reach visit.
template <typename Visit>
void ForEachCharacter(std::string_view rest, bool rich, Color base, Visit visit) {
  std::vector<Color> colors{base};
  while (!rest.empty()) {
    if (const size_t tag = rich ? TagLength(rest) : 0) {
      const std::string_view inner = rest.substr(1, tag - 2);
      if (inner == "/color" && colors.size() > 1) colors.pop_back();
      if (inner.starts_with("color="))
        colors.push_back(ParseColor(inner.substr(6)).value_or(colors.back()));
      rest.remove_prefix(tag);
      continue;
    }
    const size_t n = std::min(Utf8::CharLength(static_cast<unsigned char>(rest[0])), rest.size());
    Color color = colors.back();
    color.a *= base.a;
    if (colors.size() == 1) color = base;
    visit(rest.substr(0, n), color);
    rest.remove_prefix(n);
  }
}

GlyphAtlas* AtlasFor(const Font* font, int size) { return GlyphAtlas::For(font, size); }

// Every enabled text rebuilds once a glyph atlas has moved its glyphs to a bigger texture.
const bool kRebuildOnAtlasGrowth = [] {
  GlyphAtlas::OnGrow([] {
    for (Text* text : EnabledTexts()) text->SetVerticesDirty();
  });
  return true;
}();
}  // namespace

void Text::SetText(std::string text) {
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
  ForEachCharacter(text_, richText_, color(), [&](std::string_view c, Color) { chars.emplace_back(c); });
  return chars;
}

std::string Text::DrawnText() const {
  std::vector<std::string> chars = VisibleCharacters();
  if (visibleLimit_ >= 0 && static_cast<size_t>(visibleLimit_) < chars.size()) chars.resize(visibleLimit_);
  std::string drawn;
  for (const std::string& c : chars) drawn += c;
  return drawn;
}

std::vector<LayoutChar> Text::LayoutChars(bool limited) const {
  std::vector<LayoutChar> chars;
  ForEachCharacter(text_, richText_, color(), [&](std::string_view c, Color tint) {
    chars.push_back({CodePoint(c), tint});
  });
  if (limited && visibleLimit_ >= 0 && static_cast<size_t>(visibleLimit_) < chars.size()) chars.resize(visibleLimit_);
  return chars;
}

TextLines Text::LayAt(int size, bool limited) const {
  GlyphAtlas* atlas = AtlasFor(font_.get(), size);
  if (!atlas) return {};
  const RectTransform* rt = rectTransform();
  const float wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap && rt ? std::max(rt->rect().width, 1.0f) : 0;
  return TextLayout::Lay(*atlas, LayoutChars(limited), wrap, lineSpacing_);
}

float Text::WidthAt(int size) const {
  GlyphAtlas* atlas = AtlasFor(font_.get(), size);
  return atlas ? TextLayout::Lay(*atlas, LayoutChars(false), 0, lineSpacing_).Width() : 0;
}

float Text::PreferredHeight() const { return LayAt(fontSize_, false).Height(); }

int Text::LineCount() const { return LayAt(EffectiveFontSize(), true).LineCount(); }

bool Text::FitsAt(int size) const {
  const Rect r = rectTransform()->rect();
  const TextLines lines = LayAt(size, false);
  return lines.Width() <= r.width && lines.Height() <= r.height;
}

// Fitting shrinks as the size does, so the largest fitting size is found by halving.
int Text::EffectiveFontSize() const {
  if (!bestFit_ || !rectTransform()) return fontSize_;
  if (FitsAt(maxSize_)) return maxSize_;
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
  const Rect r = rt->rect();
  const TextLines lines = LayAt(size, true);
  for (const PlacedGlyph& g : lines.glyphs) atlas->Rasterise(g.code);  // first, so the texture no longer grows
  mainTexture_ = atlas->Texture();
  const float texW = static_cast<float>(mainTexture_->Width()), texH = static_cast<float>(mainTexture_->Height());
  const float column = static_cast<float>(static_cast<int>(alignment_) % 3) * 0.5f;
  const float row = static_cast<float>(static_cast<int>(alignment_) / 3) * 0.5f;
  const float top = r.YMax() - (r.height - lines.Height()) * row;
  for (const PlacedGlyph& g : lines.glyphs) {
    const Glyph& glyph = atlas->Rasterise(g.code);
    const float baseline = top - static_cast<float>(lines.ascent) - lines.lineHeight * static_cast<float>(g.line);
    if (glyph.width == 0) continue;
    if (verticalOverflow_ == VerticalWrapMode::Truncate && g.line > 0 &&
        baseline - static_cast<float>(lines.lineSkip - lines.ascent) < r.y - 0.5f)
      continue;
    const float x0 = r.x + (r.width - lines.widths[g.line]) * column + g.x + static_cast<float>(glyph.left);
    const float y1 = baseline + static_cast<float>(glyph.top);
    const float x1 = x0 + static_cast<float>(glyph.width), y0 = y1 - static_cast<float>(glyph.height);
    const float u0 = static_cast<float>(glyph.x) / texW, v0 = static_cast<float>(glyph.y) / texH;
    const float u1 = static_cast<float>(glyph.x + glyph.width) / texW, v1 = static_cast<float>(glyph.y + glyph.height) / texH;
    vh.AddUIVertexQuad({UIVertex{{x0, y0}, g.color, {u0, v0}}, UIVertex{{x0, y1}, g.color, {u0, v1}},
                        UIVertex{{x1, y1}, g.color, {u1, v1}}, UIVertex{{x1, y0}, g.color, {u1, v0}}});
  }
}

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
  texts.erase(std::remove(texts.begin(), texts.end(), this), texts.end());
  Graphic::OnDisable();
}

}  // namespace Engine
