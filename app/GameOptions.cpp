#include "app/GameOptions.h"

#include <string_view>

namespace Gomoku {
namespace {

using OriPlugin::Localization::LanguageEnum;

// "--name value" or "--name=value"; advances i past a separate value. None
// when the argument is not this option; an empty value when it lacks one.
std::optional<std::string> Value(std::string_view name, int argc, const char* const* argv, int& i) {
  const std::string_view arg = argv[i];
  if (arg == name) return i + 1 < argc ? std::string(argv[++i]) : std::string();
  if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
    return std::string(arg.substr(name.size() + 1));
  return std::nullopt;
}

std::optional<LanguageEnum> Language(std::string_view name) {
  const auto lang = OriPlugin::Localization::ParseLanguage(name, true);
  if (!lang || *lang == LanguageEnum::unkonwn) return std::nullopt;
  return lang;
}

}  // namespace

GameOptions GameOptions::Parse(int argc, const char* const* argv) {
  GameOptions options;
  for (int i = 1; i < argc && options.error.empty(); ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (auto lang = Value("--lang", argc, argv, i)) {
      options.lang = Language(*lang);
      if (!options.lang) options.error = "--lang takes zh, zht, en, fr or vi, not \"" + *lang + "\"";
      continue;
    }
    bool known = false;
    for (const std::string_view folderOption : {"--data-dir", "--res-dir"}) {
      const auto folder = Value(folderOption, argc, argv, i);
      if (!folder) continue;
      known = true;
      if (folder->empty()) options.error = std::string(folderOption) + " takes a folder";
      break;
    }
    if (!known) options.error = "unknown option \"" + std::string(arg) + "\"";
  }
  return options;
}

std::string GameOptions::Help() {
  return "Usage: gomoku [options]\n"
         "  --data-dir <folder>  where the game keeps the player's settings and downloads\n"
         "                       (default: $GOMOKU_DATA_DIR, else $XDG_DATA_HOME/gomoku,\n"
         "                       else ~/.local/share/gomoku)\n"
         "  --res-dir <folder>   the game's built-in resources (default: $GOMOKU_RES_DIR,\n"
         "                       else the first res/ folder beside the binary or above it)\n"
         "  --lang <language>    zh, zht, en, fr or vi; wins over the language chosen in the\n"
         "                       game's settings and the device's (LANG)\n"
         "  -h, --help           print these options and exit\n";
}

}  // namespace Gomoku
