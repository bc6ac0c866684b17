#pragma once
// A text widget: the text, its font, size and alignment, line wrapping and
// spacing, best fit between a smallest and a largest size, rich-text colours
// and an optional limit on the characters drawn. Laid out from the font's
// glyph metrics and drawn from its glyph atlas (one per font and size); no
// font means the default UI font. Measuring needs no window.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Font;
class Texture2D;
struct LayoutChar;
struct TextLines;

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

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
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);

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
  // The width of its widest line without wrapping, at a size (its own by default).
  float PreferredWidth() const { return WidthAt(fontSize_); }
  float WidthAt(int size) const;
  // The height of its lines wrapped to the rectangle's width, at its own size.
  float PreferredHeight() const;
  // The lines as they are drawn now (wrapped, at the effective size).
  int LineCount() const;
  // The size it draws at: its own, or with best fit the largest size from the
  // smallest to the largest whose lines, wrapped as set, fit the rectangle.
  int EffectiveFontSize() const;
  // The glyph atlas it was last drawn from.
  std::shared_ptr<Texture2D> mainTexture() const override { return mainTexture_; }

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
  // The visible characters with their rich-text colours, cut to the limit.
  std::vector<LayoutChar> LayoutChars(bool limited) const;
  TextLines LayAt(int size, bool limited) const;
  bool FitsAt(int size) const;

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  std::shared_ptr<Texture2D> mainTexture_;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  int visibleLimit_ = -1;
};

}  // namespace Engine
