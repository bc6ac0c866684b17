#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/Font.h"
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

float Advance(std::string_view c, int size) { return CodePoint(c) >= 0x2E80 ? size : size * 0.5f; }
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
  std::string_view rest = text_;
  while (!rest.empty()) {
    if (const size_t tag = richText_ ? TagLength(rest) : 0) {
      rest.remove_prefix(tag);
      continue;
    }
    const size_t n = std::min(Utf8::CharLength(static_cast<unsigned char>(rest[0])), rest.size());
    chars.emplace_back(rest.substr(0, n));
    rest.remove_prefix(n);
  }
  return chars;
}

std::string Text::DrawnText() const {
  std::vector<std::string> chars = VisibleCharacters();
  if (visibleLimit_ >= 0 && static_cast<size_t>(visibleLimit_) < chars.size()) chars.resize(visibleLimit_);
  std::string drawn;
  for (const std::string& c : chars) drawn += c;
  return drawn;
}

float Text::WidthAt(int size) const {
  float width = 0;
  for (const std::string& c : VisibleCharacters()) width += Advance(c, size);
  return width;
}

int Text::EffectiveFontSize() const {
  if (!bestFit_) return fontSize_;
  const RectTransform* rt = rectTransform();
  if (!rt) return fontSize_;
  const Rect r = rt->rect();
  for (int size = maxSize_; size > minSize_; --size)
    if (WidthAt(size) <= r.width && static_cast<float>(size) <= r.height) return size;
  return minSize_;
}

// One quad per drawn character on a single line, placed by the alignment.
void Text::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  const int size = EffectiveFontSize();
  std::vector<std::string> chars = VisibleCharacters();
  if (visibleLimit_ >= 0 && static_cast<size_t>(visibleLimit_) < chars.size()) chars.resize(visibleLimit_);
  const int column = static_cast<int>(alignment_) % 3;
  const int row = static_cast<int>(alignment_) / 3;
  float x = r.x + (r.width - WidthAt(size)) * 0.5f * static_cast<float>(column);
  const float top = r.YMax() - (r.height - static_cast<float>(size)) * 0.5f * static_cast<float>(row);
  for (const std::string& c : chars) {
    const float advance = Advance(c, size);
    if (c != " ") {
      const Color tint = color();
      vh.AddUIVertexQuad({UIVertex{{x, top - size}, tint, {0, 0}}, UIVertex{{x, top}, tint, {0, 1}},
                          UIVertex{{x + advance, top}, tint, {1, 1}}, UIVertex{{x + advance, top - size}, tint, {1, 0}}});
    }
    x += advance;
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
