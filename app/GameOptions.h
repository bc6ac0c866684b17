#pragma once
// The game's command line: the data folders (read by Engine::DataFolders),
// the language, the window preset, the game server, the screenshot run and
// the help text.
#include <optional>
#include <string>

#include "framework/localization/LanguageEnum.h"

namespace Gomoku {

struct GameOptions {
  bool help = false;
  // --lang: wins over the stored choice and the device's language.
  std::optional<OriPlugin::Localization::LanguageEnum> lang;
  bool tv = false;         // --tv: the TV preset (1920 x 1080, remote keys)
  std::string server;      // --server: the game server's address
  std::string screenshot;  // --screenshot: write the picture after the frames and exit
  int frames = 30;         // --frames: how many frames the screenshot run draws
  // An option the game does not know, or one without a usable value.
  std::string error;

  static GameOptions Parse(int argc, const char* const* argv);
  // The usage line and one line per option.
  static std::string Help();
};

}  // namespace Gomoku
