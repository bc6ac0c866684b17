/*
 * Chooses the font of a text widget and marks the widget for redrawing when that font's texture is
 * rebuilt. ReAssign sets the font from fontPath through the shared onFontReq, if set. FontReqFor
 * only builds such a hook; it takes effect once assigned to onFontReq, for later ReAssign calls.
 */
#include "framework/localization/TextFontReassign.h"

#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LResources.h"

namespace OriPlugin::UI {
using Localization::LanguageEnum;

TextFontReassign::FontReq TextFontReassign::onFontReq;

TextFontReassign::FontReq TextFontReassign::FontReqFor(LanguageEnum lang) {
  if (lang != LanguageEnum::en && lang != LanguageEnum::vi) return nullptr;
  return [lang](const std::string& path) -> std::shared_ptr<Engine::Font> {
    // The name may stand anywhere in the path, in this exact case: for vi, "Fonts/lishu" gives
    // NotoSans.ttf.
    for (const char* chinese : {"lishu", "zhunYuan", "zuyuan"})
      if (path.find(chinese) != std::string::npos) return SystemFontFor(lang);
    return Localization::LResources::Load<Engine::Font>(path);
  };
}

std::shared_ptr<Engine::Font> TextFontReassign::SystemFontFor(LanguageEnum lang) {
  switch (lang) {
    case LanguageEnum::zh:
      return Engine::Font::Builtin("NotoSansCJKsc.ttc");
    case LanguageEnum::zht:
      return Engine::Font::Builtin("NotoSansCJKtc.ttc");
    case LanguageEnum::vi:
      return Engine::Font::Builtin("NotoSans.ttf");
    default:
      return Engine::Font::Builtin("Arial.ttf");
  }
}

Engine::Text* TextFontReassign::FindText() {
  // A failed search is remembered too, so a Text added later is not found.
  if (!searched_) {
    text = GetComponent<Engine::Text>();
    searched_ = true;
  }
  return text.Get();
}

void TextFontReassign::ReAssign() {
  Engine::Text* widget = FindText();
  if (!widget) return;
  widget->SetFont(onFontReq ? onFontReq(fontPath) : Localization::LResources::Load<Engine::Font>(fontPath));
}

void TextFontReassign::UpdateFont(const Engine::Font* font) {
  Engine::Text* widget = FindText();
  // Fonts are compared by pointer, so only a widget drawn with this very Font object is touched.
  if (widget && font && widget->font().get() == font) widget->SetVerticesDirty();
}

}  // namespace OriPlugin::UI
