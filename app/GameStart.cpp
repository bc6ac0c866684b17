#include "app/GameStart.h"

#include <string>
#include <string_view>
#include <vector>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NetworkModule.h"
#include "core/services/LocalText.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "screens/shell/StartLanguage.h"
#include "ui/util/UiGrey.h"

namespace Gomoku {
namespace {

using namespace OriPlugin::Localization;

std::string CoreText(std::string_view key, const std::vector<std::string>& args) {
  return LocalizedDict::Ins().Localized(key, std::vector<FormatArg>(args.begin(), args.end()));
}

bool IsChinese() {
  const LanguageEnum lang = Localization::Language();
  return lang == LanguageEnum::zh || lang == LanguageEnum::zht;
}

}  // namespace

void GameStart::SetUp(std::optional<LanguageEnum> commandLine) {
  Shell::UseStartLanguage(commandLine);
  LocalText::Install(CoreText, IsChinese);
  OriUI::UiGrey::InitOnFirstScene();
}

void GameStart::ReloadLanguage() { Shell::UseStartLanguage(); }

void GameStart::StartClient(bool tv, const std::string& server) {
  ClientConfig::TVModeOption = tv;
  NetworkModule::ServerOption = server;
  Client::Create()->Init({});
}

}  // namespace Gomoku
