#pragma once
// Re-reads its text's font when created: through onFontReq when one is
// installed, else through the language-aware loader.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/localization/LanguageEnum.h"

namespace Engine {
class Font;
class Text;
}  // namespace Engine

namespace OriPlugin::UI {

class TextFontReassign : public Engine::Component {
 public:
  using FontReq = std::function<std::shared_ptr<Engine::Font>(const std::string& fontPath)>;

  // Replaceable by the game; none by default.
  static FontReq onFontReq;
  // The start-up hook of a language: for en and vi the Chinese display
  // fonts ("lishu", "zhunYuan", "zuyuan") become the language's system font,
  // other paths load as usual; none for the other languages.
  static FontReq FontReqFor(Localization::LanguageEnum lang);
  // The system font that writes a language whole: Noto Sans CJK (simplified
  // or traditional) for zh and zht, Noto Sans for vi (the platform's
  // "Arial.ttf" lacks most Vietnamese letters here), "Arial.ttf" otherwise.
  static std::shared_ptr<Engine::Font> SystemFontFor(Localization::LanguageEnum lang);

  std::string fontPath;

  void ReAssign();
  // Lets its text rebuild its glyphs when it is drawn with font.
  void UpdateFont(const Engine::Font* font);

 protected:
  void Awake() override { ReAssign(); }

 private:
  Engine::Text* FindText();

  Engine::Ref<Engine::Text> text;
  bool searched_ = false;
};

}  // namespace OriPlugin::UI
