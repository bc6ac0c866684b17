#pragma once
// The screens that the menu and the top panel open by name. A screen that
// is not in the game yet answers with the "coming" tip, so wiring a screen
// is its one line in the table of ScreenRoutes.cpp, or, for the screens of
// the modules built over the shell, their Register at start-up.
#include <string_view>

namespace Shell {

class ScreenRoutes {
 public:
  using Opener = void (*)();

  // Opens the screen (its static Show), else shows the "coming" tip.
  static void Open(std::string_view screen);
  // Whether the screen is in the game.
  static bool Exists(std::string_view screen);
  // Fills a route the shell cannot reach itself (the match screens).
  static void Register(std::string_view screen, Opener open);
};

}  // namespace Shell
