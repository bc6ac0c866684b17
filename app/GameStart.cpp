#include "app/GameStart.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/services/LocalText.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/security/EncryptedPrefs.h"
#include "ui/util/UiGrey.h"

namespace Gomoku {
namespace {

using namespace OriPlugin::Localization;

void LoadTextTables() {
  for (const char* table : {"UIPrefabText", "ClientScriptText", "KibuText"}) LocalizedDict::Ins().Load(table);
}

std::string CoreText(std::string_view key, const std::vector<std::string>& args) {
  return LocalizedDict::Ins().Localized(key, std::vector<FormatArg>(args.begin(), args.end()));
}

bool IsChinese() {
  const LanguageEnum lang = Localization::Language();
  return lang == LanguageEnum::zh || lang == LanguageEnum::zht;
}

}  // namespace

void GameStart::SetUp(std::optional<LanguageEnum> commandLine) {
  const std::string stored = OriPlugin::Security::EncryptedPrefs::GetString("lang", "");
  Localization::Init(Localization::StartLanguage(stored, commandLine));
  LocalizedDict::Ins().UnLoad();
  LoadTextTables();
  LocalText::Install(CoreText, IsChinese);
  OriUI::UiGrey::InitOnFirstScene();
}

}  // namespace Gomoku
