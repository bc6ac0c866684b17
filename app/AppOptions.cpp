/*
 * Turns the command line into an AppOptions in one pass from left to right. Parse tries each
 * argument against the known options in turn, and ValueOf both recognises an option and takes its
 * separate value by moving the shared index. Problems are gathered in errors without ending the
 * pass, so one run can report several.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace {
// The value of an option at argv[i], moving i past a separate value.
std::optional<std::string> ValueOf(std::string_view name, int argc, const char* const* argv, int& i) {
  const std::string_view arg = argv[i];
  // The size test comes first so that the '=' look-up stays in range: in "--lang=vi" the character
  // at 6 is '=' and "vi" is returned.
  if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=')
    return std::string(arg.substr(name.size() + 1));
  if (arg != name) return std::nullopt;
  if (i + 1 >= argc) return std::string();
  return std::string(argv[++i]);
}
}  // namespace

AppOptions AppOptions::Parse(int argc, const char* const* argv) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--tv") {
      options.tv = true;
    } else if (auto lang = ValueOf("--lang", argc, argv, i)) {
      options.lang = *lang;
    } else if (auto server = ValueOf("--server", argc, argv, i)) {
      options.server = *server;
    } else if (auto file = ValueOf("--screenshot", argc, argv, i)) {
      options.screenshot = *file;
      if (file->empty()) options.errors.push_back("--screenshot needs a file");
    } else if (auto frames = ValueOf("--frames", argc, argv, i)) {
      // Parsing stops at the first character that is no digit, so "10x" yields 10 but fails the
      // test that the whole text was used.
      const auto [end, ec] = std::from_chars(frames->data(), frames->data() + frames->size(), options.frames);
      if (ec != std::errc() || end != frames->data() + frames->size() || options.frames < 1)
        options.errors.push_back("--frames needs a whole number above 0, not '" + *frames + "'");
    } else if (ValueOf("--data-dir", argc, argv, i) || ValueOf("--res-dir", argc, argv, i)) {
      // read by the engine's data folders
    } else {
      options.errors.push_back("unknown option '" + std::string(arg) + "'");
    }
  }
  return options;
}

const char* AppOptions::Usage() {
  return "usage: gomoku [--tv] [--lang zh|zht|en|vi] [--server URL] [--data-dir DIR] [--res-dir DIR]\n"
         "              [--screenshot FILE.png [--frames N]]\n";
}
