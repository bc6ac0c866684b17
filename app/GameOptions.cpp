/*
 * Reads the command line into a GameOptions and stops at the first problem. Parse hands each
 * argument to ReadOption, which fills a field or sets error. The small helpers return nullopt for
 * unusable text, so that ReadOption can word the message with the text the player typed. Value
 * moves the shared index past a separate value, which keeps Parse from meeting that value again as
 * an option.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <string_view>

namespace Gomoku {
namespace {

using OriPlugin::Localization::LanguageEnum;

// "--name value" or "--name=value"; advances i past a separate value. None
// when the argument is not this option; an empty value when it lacks one.
std::optional<std::string> Value(std::string_view name, int argc, const char* const* argv, int& i) {
  const std::string_view arg = argv[i];
  if (arg == name) return i + 1 < argc ? std::string(argv[++i]) : std::string();
  // The character after the name must be '=', so "--language=vi" is not taken for "--lang": its
  // character at 6 is 'u'. "--lang=" does match and gives an empty value.
  if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=')
    return std::string(arg.substr(name.size() + 1));
  return std::nullopt;
}

std::optional<LanguageEnum> Language(std::string_view name) {
  const auto lang = OriPlugin::Localization::ParseLanguage(name, true);
  // A name parsed as unkonwn counts as no language, the same as one that could not be parsed.
  if (!lang || *lang == LanguageEnum::unkonwn) return std::nullopt;
  return lang;
}

std::optional<int> PositiveCount(const std::string& text) {
  int count = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The whole text must be used up and fit an int: "30" gives 30, while "", "12a", "0" and a
  // number too large for int give nullopt.
  if (ec != std::errc() || end != text.data() + text.size() || count < 1) return std::nullopt;
  return count;
}

// The link speaks WebSocket only; anything else would fail later and quietly.
bool IsLinkAddress(std::string_view address) {
  for (const std::string_view scheme : {"ws://", "wss://"})
    if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) return true;
  return false;
}

// Reads the option at argv[i] into options; false when it is none of ours.
bool ReadOption(GameOptions& options, int argc, const char* const* argv, int& i) {
  const std::string_view arg = argv[i];
  if (arg == "--help" || arg == "-h") {
    options.help = true;
  } else if (arg == "--tv") {
    options.tv = true;
  } else if (auto lang = Value("--lang", argc, argv, i)) {
    options.lang = Language(*lang);
    if (!options.lang) options.error = "--lang takes zh, zht, en, fr or vi, not \"" + *lang + "\"";
  } else if (auto server = Value("--server", argc, argv, i)) {
    options.server = *server;
    if (server->empty()) options.error = "--server takes an address";
    else if (!IsLinkAddress(*server)) options.error = "--server takes a ws:// or wss:// address, not \"" + *server + "\"";
  } else if (auto file = Value("--screenshot", argc, argv, i)) {
    options.screenshot = *file;
    if (file->empty()) options.error = "--screenshot takes a file";
  } else if (auto frames = Value("--frames", argc, argv, i)) {
    const auto count = PositiveCount(*frames);
    // On an error the frames field keeps the value it had.
    if (count) options.frames = *count;
    else options.error = "--frames takes a whole number above 0, not \"" + *frames + "\"";
  } else {
    // These values are checked for emptiness but not stored. They still have to be consumed here,
    // or the folder in "--data-dir /tmp/x" would be reported as an unknown option.
    for (const std::string_view folderOption : {"--data-dir", "--res-dir"}) {
      const auto folder = Value(folderOption, argc, argv, i);
      if (!folder) continue;
      if (folder->empty()) options.error = std::string(folderOption) + " takes a folder";
      return true;
    }
    return false;
  }
  return true;
}

}  // namespace

GameOptions GameOptions::Parse(int argc, const char* const* argv) {
  GameOptions options;
  // When ReadOption returns false it has not moved i, since Value advances only on a match, so
  // argv[i] still names the argument at fault.
  for (int i = 1; i < argc && options.error.empty(); ++i)
    if (!ReadOption(options, argc, argv, i)) options.error = "unknown option \"" + std::string(argv[i]) + "\"";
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
         "  --tv                 the TV preset: a 1920 x 1080 landscape window driven by the\n"
         "                       arrow keys as a remote (default: a phone-shaped window)\n"
         "  --server <address>   the game server (ws:// or wss://)\n"
         "  --screenshot <file>  draw --frames frames, write the window's picture as PNG, exit\n"
         "  --frames <count>     the frames of a screenshot run (default 30)\n"
         "  -h, --help           print these options and exit\n";
}

}  // namespace Gomoku
