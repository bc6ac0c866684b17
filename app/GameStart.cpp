/*
 * Passes the start-up choices on to the shell and the client by storing them in static option
 * fields, and prepares the language and texts.
 */
#include "app/GameStart.h"

#include "client/ClientConfig.h"
#include "client/NetworkModule.h"
#include "screens/shell/ModMenu.h"
#include "screens/shell/StartLanguage.h"
#include "ui/util/UiGrey.h"

namespace Gomoku {

void GameStart::SetUp(std::optional<OriPlugin::Localization::LanguageEnum> commandLine) {
  Shell::ModMenu::LanguageOption = commandLine;
  Shell::UseStartLanguage(commandLine);
  Shell::InstallCoreTexts();
  OriUI::UiGrey::InitOnFirstScene();
}

// Only stores the two values; main calls this before it registers and loads the menu scene.
void GameStart::Configure(bool tv, const std::string& server) {
  ClientConfig::TVModeOption = tv;
  NetworkModule::ServerOption = server;
}

}  // namespace Gomoku
