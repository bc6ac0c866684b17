#pragma once
// What the game sets up before its first scene: the start-up language with
// its three text tables and its fonts, the game core's text look-up and the
// grey-out material of disabled buttons (made when the first scene has
// loaded); and the client that each load of the menu scene starts.
#include <optional>
#include <string>

#include "framework/localization/LanguageEnum.h"

namespace Gomoku {

class GameStart {
 public:
  // commandLine: the language asked for with --lang, when there is one.
  static void SetUp(std::optional<OriPlugin::Localization::LanguageEnum> commandLine);
  // A reload of the menu scene (a language switch restarts the game) starts
  // in the stored choice, else the device's: --lang picks only the first.
  static void ReloadLanguage();
  // Makes the persistent client (its configuration in the TV preset or not,
  // its game server the given address unless empty) and starts its modules
  // against the registered host.
  static void StartClient(bool tv, const std::string& server = {});
};

}  // namespace Gomoku
