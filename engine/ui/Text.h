#pragma once
// A text widget: the text, its font, size and alignment, best fit between a
// smallest and a largest size, and an optional limit on the characters drawn.
// Sizes are estimated without the font's glyph metrics: a narrow character
// takes half the font size, a wide (CJK) one the whole.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Font;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  std::shared_ptr<Font> font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  bool SupportRichText() const { return richText_; }
  void SetSupportRichText(bool richText);

  bool ResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool bestFit);
  int ResizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int size);
  int ResizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int size);

  // Characters drawn, rich-text tags not counted; -1 draws them all.
  int VisibleCharacterLimit() const { return visibleLimit_; }
  void SetVisibleCharacterLimit(int limit);

  // The text without its rich-text tags, split into characters (UTF-8).
  std::vector<std::string> VisibleCharacters() const;
  // The characters that are drawn now.
  std::string DrawnText() const;
  // The single-line width of the text at a size (its own by default).
  float PreferredWidth() const { return WidthAt(fontSize_); }
  float WidthAt(int size) const;
  // The size it draws at: its own, or with best fit the largest size from the
  // smallest to the largest whose single line fits the rectangle's width and height.
  int EffectiveFontSize() const;

  // Every text drawn with the font is rebuilt: the font's glyph texture changed.
  static void RebuildForFont(const Font* font);
  // Raised by the renderer with a font whose glyph texture it rebuilt (new
  // characters added to a dynamic font).
  static UIEvent<const Font*>& FontTextureRebuilt();

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  int visibleLimit_ = -1;
};

}  // namespace Engine
