#pragma once
// The game's command line. "--data-dir" and "--res-dir" are read by the
// engine's data folders; the rest here.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool tv = false;                 // --tv: the TV preset (1920 x 1080, remote keys)
  std::string lang;                // --lang zh|zht|en|vi; empty: stored or system language
  std::string server;              // --server URL of the game server
  std::string screenshot;          // --screenshot FILE: write the picture after the frames and exit
  int frames = 30;                 // --frames N
  std::vector<std::string> errors;  // options that could not be read

  // "--name value" and "--name=value" both work.
  static AppOptions Parse(int argc, const char* const* argv);
  static const char* Usage();
};
