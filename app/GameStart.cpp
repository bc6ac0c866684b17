#include "app/GameStart.h"

#include <string>
#include <string_view>
#include <vector>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NetworkModule.h"
#include "core/services/LocalText.h"
#include "engine/text/GlyphAtlas.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/TextFontReassign.h"
#include "framework/security/EncryptedPrefs.h"
#include "screens/shell/LString.h"
#include "ui/util/UiGrey.h"

namespace Gomoku {
namespace {

using namespace OriPlugin::Localization;

void LoadTextTables() {
  Shell::LString::Load_UIPrefabText();
  Shell::LString::Load_ClientScriptText();
  Shell::LString::Load_KibuText();
}

std::string CoreText(std::string_view key, const std::vector<std::string>& args) {
  return LocalizedDict::Ins().Localized(key, std::vector<FormatArg>(args.begin(), args.end()));
}

// Texts of the language draw in its own system font.
void UseFontsOf(LanguageEnum lang) {
  OriPlugin::UI::TextFontReassign::onFontReq = OriPlugin::UI::TextFontReassign::FontReqFor(lang);
  Engine::GlyphAtlas::SetDefaultFont(OriPlugin::UI::TextFontReassign::SystemFontFor(lang));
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
  UseFontsOf(Localization::Language());
  OriUI::UiGrey::InitOnFirstScene();
}

void GameStart::StartClient(bool tv, const std::string& server) {
  ClientConfig::TVModeOption = tv;
  NetworkModule::ServerOption = server;
  Client::Create()->Init({});
}

}  // namespace Gomoku
