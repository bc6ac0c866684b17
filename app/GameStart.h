#pragma once
// What the game sets up before its first scene: the start-up language with
// its three text tables, the game core's text look-up and the grey-out
// material of disabled buttons (made when the first scene has loaded).
#include <optional>

#include "framework/localization/LanguageEnum.h"

namespace Gomoku {

class GameStart {
 public:
  // commandLine: the language asked for with --lang, when there is one.
  static void SetUp(std::optional<OriPlugin::Localization::LanguageEnum> commandLine);
};

}  // namespace Gomoku
