#pragma once
// The game's command line: the data folders (read by Engine::DataFolders),
// the language and the help text.
#include <optional>
#include <string>

#include "framework/localization/LanguageEnum.h"

namespace Gomoku {

struct GameOptions {
  bool help = false;
  // --lang: wins over the stored choice and the device's language.
  std::optional<OriPlugin::Localization::LanguageEnum> lang;
  // An option the game does not know, or one without a usable value.
  std::string error;

  static GameOptions Parse(int argc, const char* const* argv);
  // The usage line and one line per option.
  static std::string Help();
};

}  // namespace Gomoku
