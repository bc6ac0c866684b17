#pragma once
// What the game sets up before its first scene: the start-up language with
// its three text tables and its fonts, the game core's text look-up and the
// grey-out material of disabled buttons (made when the first scene has
// loaded); and the options of the client that each load of the menu scene
// starts.
#include <optional>
#include <string>

#include "framework/localization/LanguageEnum.h"

namespace Gomoku {

class GameStart {
 public:
  // commandLine: the language asked for with --lang, when there is one; it
  // also wins at every start of the menu scene.
  static void SetUp(std::optional<OriPlugin::Localization::LanguageEnum> commandLine);
  // The client's configuration in the TV preset or not, and its game server
  // the given address unless empty.
  static void Configure(bool tv, const std::string& server = {});
};

}  // namespace Gomoku
