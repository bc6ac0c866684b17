/*
 * Sets up language in two steps: UseStartLanguage picks the language, reloads the text tables and
 * chooses fonts, and InstallCoreTexts gives the core callbacks that read those tables.
 */
#include "screens/shell/StartLanguage.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/services/LocalText.h"
#include "engine/text/GlyphAtlas.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/TextFontReassign.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/shell/LString.h"

namespace Shell {

void UseStartLanguage(std::optional<OriPlugin::Localization::LanguageEnum> commandLine) {
  using OriPlugin::Localization::Localization;
  const std::string stored = OriPlugin::Security::EncryptedPrefs::GetString("lang", "");
  // Must come before the font choice below, which reads the language back from Localization.
  Localization::Init(Localization::StartLanguage(stored, commandLine));
  // Unloads before the three loads, so the tables are filled afresh rather than added to the old
  // ones.
  OriPlugin::Localization::LocalizedDict::Ins().UnLoad();
  LString::Load_UIPrefabText();
  LString::Load_ClientScriptText();
  LString::Load_KibuText();
  // The Chinese display fonts read as the language's own font in en and vi.
  const auto lang = Localization::Language();
  OriPlugin::UI::TextFontReassign::onFontReq = OriPlugin::UI::TextFontReassign::FontReqFor(lang);
  Engine::GlyphAtlas::SetDefaultFont(OriPlugin::UI::TextFontReassign::SystemFontFor(lang));
}

void InstallCoreTexts() {
  using namespace OriPlugin::Localization;
  // Both callbacks capture nothing and look up the table and the language on each call, so they
  // follow a later change without being installed again.
  LocalText::Install(
      [](std::string_view key, const std::vector<std::string>& args) {
        return LocalizedDict::Ins().Localized(key, std::vector<FormatArg>(args.begin(), args.end()));
      },
      [] {
        // Simplified and traditional both count as Chinese here.
        const LanguageEnum lang = Localization::Language();
        return lang == LanguageEnum::zh || lang == LanguageEnum::zht;
      });
}

}  // namespace Shell
