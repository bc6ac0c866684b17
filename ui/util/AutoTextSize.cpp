/*
 * Sets the text's best-fit mode once, from the language in force when Start runs; a later language
 * change is not followed.
 */
#include "ui/util/AutoTextSize.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"

namespace UI::Scripts::Misc {
using OriPlugin::Localization::LanguageEnum;

void AutoTextSize::Start() {
  auto* text = GetComponent<Engine::Text>();
  if (!text) return;
  switch (OriPlugin::Localization::Localization::Language()) {
    case LanguageEnum::unkonwn:
    case LanguageEnum::en:
    case LanguageEnum::vi:
      text->SetResizeTextMinSize(0);
      text->SetResizeTextForBestFit(true);
      break;
    case LanguageEnum::zh:
    case LanguageEnum::zht:
      text->SetResizeTextForBestFit(false);
      break;
    // French leaves both best-fit settings as authored.
    case LanguageEnum::fr:
      break;
  }
}

}  // namespace UI::Scripts::Misc
